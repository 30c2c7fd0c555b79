// Painting: bevels and frames, and the owner-drawn controls' faces drawn in
// memory and copied to the screen in one step.
#include "forms/win32/backend.h"

namespace forms::win32 {

void Frame(Resources& res, HDC dc, RECT& r, COLORREF topLeft, COLORREF bottomRight) {
  {
    Selection pen(dc, res.PenOf(topLeft));
    MoveToEx(dc, r.left, r.bottom - 1, nullptr);
    LineTo(dc, r.left, r.top);
    LineTo(dc, r.right - 1, r.top);
    SelectObject(dc, res.PenOf(bottomRight));
    MoveToEx(dc, r.right - 1, r.top, nullptr);
    LineTo(dc, r.right - 1, r.bottom - 1);
    LineTo(dc, r.left - 1, r.bottom - 1);
  }
  InflateRect(&r, -1, -1);
}

void Bevel(Resources& res, HDC dc, RECT& r, TBevelCut cut) {
  const COLORREF highlight = ColorRef(kBevelRaised.text), shadow = ColorRef(kBevelRaised.back);
  if (cut == bvLowered) Frame(res, dc, r, shadow, highlight);
  if (cut == bvRaised) Frame(res, dc, r, highlight, shadow);
}

void DrawBuffered(Win32Platform& platform, const DRAWITEMSTRUCT& d, WinPeer& peer) {
  const int w = d.rcItem.right - d.rcItem.left, h = d.rcItem.bottom - d.rcItem.top;
  HDC memory = platform.Res().Canvas(d.hDC, w, h);
  peer.DrawFace(memory, RECT{0, 0, w, h});
  BitBlt(d.hDC, d.rcItem.left, d.rcItem.top, w, h, memory, 0, 0, SRCCOPY);
}

void PaintOwnerDrawnChildren(Win32Platform& platform, HWND hwnd, const TWinControl& container) {
  RECT bounds{0, 0, 0, 0};
  std::vector<std::pair<RECT, WinPeer*>> children;
  for (const TControl* c : container.Controls()) {
    WinPeer* peer = PeerOf(*c);
    if (!peer || !peer->OwnerDrawn()) continue;
    const RECT r = ScaledBounds(*c, peer->Dpi());
    UnionRect(&bounds, &bounds, &r);
    children.emplace_back(r, peer);
  }
  if (IsRectEmpty(&bounds) || !IsWindowVisible(hwnd)) return;
  // A DC of the container that does not exclude its children: they are
  // drawn over, where they are.
  WindowDc dc(hwnd, DCX_CACHE | DCX_CLIPSIBLINGS);
  const int w = bounds.right - bounds.left, h = bounds.bottom - bounds.top;
  HDC memory = platform.Res().Canvas(dc.get(), w, h);
  RECT all{0, 0, w, h};
  FillRect(memory, &all,
           platform.Res().BrushOf(platform.ColorsOf(container).back));
  for (const auto& [r, peer] : children) {
    if (!peer->Control().Visible()) continue;
    RECT at = r;
    OffsetRect(&at, -bounds.left, -bounds.top);
    peer->DrawFace(memory, at);
  }
  BitBlt(dc.get(), bounds.left, bounds.top, w, h, memory, 0, 0, SRCCOPY);
}

}  // namespace forms::win32
