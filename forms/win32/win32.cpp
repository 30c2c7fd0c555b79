#include "forms/win32/win32.h"

#include <commctrl.h>
#include <objbase.h>
#include <olectl.h>
#include <shellapi.h>

#include <algorithm>
#include <map>
#include <unordered_map>

namespace forms::win32 {

namespace {

// ---------------------------------------------------------------------------
// Shared state of the one user-interface thread.

HINSTANCE g_instance = nullptr;
HWND g_appWindow = nullptr;
std::function<void()> g_exitRequest;
std::unordered_map<HWND, TControl*> g_controls;  // every realised control by its window
std::vector<TTrayIcon*> g_trayIcons;
std::map<std::wstring, HFONT> g_fonts;
std::map<COLORREF, HBRUSH> g_brushes;
std::map<std::string, HBITMAP> g_bitmaps;
HWND g_batchParent = nullptr;  // a container inside BeginUpdate ... EndUpdate

constexpr UINT kTrayCallback = WM_APP + 1;
constexpr UINT kRestoreRequest = WM_APP + 2;
constexpr UINT kActivateMainForm = WM_APP + 3;
constexpr UINT_PTR kTrayRetryTimer = 1;
constexpr wchar_t kAppClass[] = L"TApplication";
constexpr wchar_t kPanelClass[] = L"TPanel";
constexpr wchar_t kTrayClass[] = L"TTrayIconWindow";

// Runs an event handler inside a window procedure: an exception must not
// unwind through the system's frames, so it is shown here and the program
// goes on, as the application object does for a handler's exception.
template <class F>
void Guarded(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    if (TApplication* app = TApplication::Instance()) app->ShowException(e);
  }
}

COLORREF ColorRef(TColor c) {
  return IsSystemColor(c) ? GetSysColor(static_cast<int>(c & 0xFF)) : (c & 0xFFFFFF);
}

HBRUSH BrushOf(TColor c) {
  const COLORREF rgb = ColorRef(c);
  HBRUSH& b = g_brushes[rgb];
  if (!b) b = CreateSolidBrush(rgb);
  return b;
}

int Scale(int v, int dpi) { return MulDiv(v, dpi, 96); }

HFONT FontOf(const TFont& f, int dpi) {
  const int height = -Scale(-f.Height, dpi);
  const std::wstring key = Widen(f.Name) + L"|" + std::to_wstring(height) + (f.Underline ? L"|u" : L"");
  HFONT& font = g_fonts[key];
  if (!font) {
    font = CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, f.Underline, FALSE, GB2312_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, Widen(f.Name).c_str());
  }
  return font;
}

TControl* ControlOf(HWND hwnd) {
  auto it = g_controls.find(hwnd);
  return it == g_controls.end() ? nullptr : it->second;
}

// Loads a picture resource once: a BITMAP resource, or a JPEG kept as RCDATA
// (decoded by OLE's picture loader and copied to a bitmap of our own).
HBITMAP PictureOf(const std::string& name) {
  HBITMAP& bitmap = g_bitmaps[name];
  if (bitmap) return bitmap;
  const std::wstring wname = Widen(name);
  bitmap = static_cast<HBITMAP>(
      LoadImageW(g_instance, wname.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  if (bitmap) return bitmap;
  HRSRC res = FindResourceW(g_instance, wname.c_str(), MAKEINTRESOURCEW(10) /* RT_RCDATA */);
  if (!res) return nullptr;
  const DWORD size = SizeofResource(g_instance, res);
  const void* data = LockResource(LoadResource(g_instance, res));
  HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, size);
  if (!data || !copy) return nullptr;
  std::copy_n(static_cast<const char*>(data), size, static_cast<char*>(GlobalLock(copy)));
  GlobalUnlock(copy);
  IStream* stream = nullptr;
  if (FAILED(CreateStreamOnHGlobal(copy, TRUE, &stream))) {
    GlobalFree(copy);
    return nullptr;
  }
  IPicture* picture = nullptr;
  if (SUCCEEDED(OleLoadPicture(stream, static_cast<LONG>(size), FALSE, IID_IPicture,
                               reinterpret_cast<void**>(&picture)))) {
    OLE_HANDLE handle = 0;
    if (SUCCEEDED(picture->get_Handle(&handle)))
      bitmap = static_cast<HBITMAP>(CopyImage(reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(handle)),
                                              IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    picture->Release();
  }
  stream->Release();
  return bitmap;
}

// ---------------------------------------------------------------------------
// The peer of one control: its window.

void PaintSpeedButtons(HWND hwnd, const TWinControl& container);

class Peer : public ControlPeer {
 public:
  Peer(TControl& control, HWND hwnd, Peer* formPeer)
      : control_(control), hwnd_(hwnd), form_(formPeer ? formPeer : this) {
    g_controls[hwnd] = &control;
  }
  ~Peer() override {
    g_controls.erase(hwnd_);
    if (form_ == this) DestroyWindow(hwnd_);
  }

  HWND Hwnd() const { return hwnd_; }
  int Dpi() const { return form_->dpi_; }
  void SetDpi(int dpi) { dpi_ = dpi; }
  bool IsForm() const { return form_ == this; }

  void Update(Prop what) override;
  void SetFocus() override { ::SetFocus(hwnd_); }
  bool Focused() const override { return GetFocus() == hwnd_; }
  // Inside an update, the speed buttons' captions and visibility change
  // without painting; EndUpdate paints them all at once.
  void BeginUpdate() override {
    if (updating_++ == 0) g_batchParent = hwnd_;
  }
  void EndUpdate() override {
    if (updating_ == 0 || --updating_ != 0) return;
    g_batchParent = nullptr;
    if (auto* container = dynamic_cast<TWinControl*>(&control_)) PaintSpeedButtons(hwnd_, *container);
  }

  // Places the window at the control's bounds, scaled to the form's dpi.
  void Place();
  // Gives the window its font at the form's dpi.
  void ApplyFont() {
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(control_.EffectiveFont(), Dpi())),
                 FALSE);
  }

  bool placedOnce = false;

 private:
  TControl& control_;
  HWND hwnd_;
  Peer* form_;
  int dpi_ = 96;
  int updating_ = 0;
};

Peer* PeerOf(const TControl& c) { return dynamic_cast<Peer*>(c.Peer()); }

RECT FormWindowRect(const TForm& form, int dpi) {
  RECT r{0, 0, Scale(form.ClientWidth(), dpi), Scale(form.ClientHeight(), dpi)};
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
  AdjustWindowRectEx(&r, style, FALSE, WS_EX_CONTROLPARENT);
  return r;
}

// Centres a form's window on the work area, or on its owner's form.
void CentreForm(TForm& form, HWND hwnd) {
  RECT area{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  TApplication* app = TApplication::Instance();
  if (form.Position == poOwnerFormCenter && app && app->MainForm() && app->MainForm() != &form) {
    HWND owner = HandleOf(*app->MainForm());
    if (owner && IsWindowVisible(owner)) GetWindowRect(owner, &area);
  }
  RECT r{};
  GetWindowRect(hwnd, &r);
  const int w = r.right - r.left, h = r.bottom - r.top;
  int x = area.left + (area.right - area.left - w) / 2;
  int y = area.top + (area.bottom - area.top - h) / 2;
  x = std::max(0, x);
  y = std::max(0, y);
  SetWindowPos(hwnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// A control's rectangle in its parent at a dpi. Each edge is scaled on its
// own, so that neighbours stay neighbours.
RECT ScaledBounds(const TControl& c, int dpi) {
  return RECT{Scale(c.Left(), dpi), Scale(c.Top(), dpi), Scale(c.Left() + c.Width(), dpi),
              Scale(c.Top() + c.Height(), dpi)};
}

void Peer::Place() {
  const int dpi = Dpi();
  if (IsForm()) {
    const RECT r = FormWindowRect(static_cast<TForm&>(control_), dpi);
    SetWindowPos(hwnd_, nullptr, 0, 0, r.right - r.left, r.bottom - r.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return;
  }
  const TControl& c = control_;
  const RECT r = ScaledBounds(c, dpi);
  const int x = r.left, y = r.top, w = r.right - r.left;
  int h = r.bottom - r.top;
  if (auto* combo = dynamic_cast<const TComboBox*>(&c)) {
    // A drop-down list's window height includes its open list.
    h += Scale(16 * combo->DropDownCount + 4, dpi);
    // The selection field: the control's height less its 3-pixel frames.
    SendMessageW(hwnd_, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), Scale(c.Height(), dpi) - 6);
    SendMessageW(hwnd_, CB_SETITEMHEIGHT, 0, Scale(16, dpi));
  }
  if (auto* image = dynamic_cast<const TImage*>(&c); image && !image->Center) {
    // Shown at the picture's own size, which the control has taken.
    SetWindowPos(hwnd_, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return;
  }
  SetWindowPos(hwnd_, nullptr, x, y, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Peer::Update(Prop what) {
  switch (what) {
    case Prop::Text:
      SetWindowTextW(hwnd_, Widen(control_.Caption()).c_str());
      break;
    case Prop::Visible:
      if (IsForm()) {
        TForm& form = static_cast<TForm&>(control_);
        TApplication* app = TApplication::Instance();
        if (form.Visible()) {
          // The main form carries the application window (and so the taskbar
          // button) with it.
          if (app && app->MainForm() == &form && !IsWindowVisible(g_appWindow))
            ShowWindow(g_appWindow, SW_SHOWNOACTIVATE);
          if (!placedOnce) {
            CentreForm(form, hwnd_);
            placedOnce = true;
          }
          ShowWindow(hwnd_, SW_SHOW);
        } else {
          ShowWindow(hwnd_, SW_HIDE);
        }
      } else if (GetParent(hwnd_) == g_batchParent) {
        // Painted by the container's EndUpdate.
        SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0,
                     (control_.Visible() ? SWP_SHOWWINDOW : SWP_HIDEWINDOW) | SWP_NOREDRAW | SWP_NOMOVE |
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      } else {
        ShowWindow(hwnd_, control_.Visible() ? SW_SHOWNA : SW_HIDE);
      }
      break;
    case Prop::Enabled:
      EnableWindow(hwnd_, control_.Enabled());
      break;
    case Prop::Bounds:
      Place();
      break;
    case Prop::ItemIndex:
      SendMessageW(hwnd_, CB_SETCURSEL, static_cast<WPARAM>(static_cast<TComboBox&>(control_).ItemIndex()), 0);
      break;
    case Prop::Position:
      SendMessageW(hwnd_, UDM_SETPOS32, 0, static_cast<TUpDown&>(control_).Position());
      break;
  }
}

// ---------------------------------------------------------------------------
// Painting.

void Frame(HDC dc, RECT& r, COLORREF topLeft, COLORREF bottomRight) {
  HPEN light = CreatePen(PS_SOLID, 1, topLeft), dark = CreatePen(PS_SOLID, 1, bottomRight);
  HGDIOBJ old = SelectObject(dc, light);
  MoveToEx(dc, r.left, r.bottom - 1, nullptr);
  LineTo(dc, r.left, r.top);
  LineTo(dc, r.right - 1, r.top);
  SelectObject(dc, dark);
  MoveToEx(dc, r.right - 1, r.top, nullptr);
  LineTo(dc, r.right - 1, r.bottom - 1);
  LineTo(dc, r.left - 1, r.bottom - 1);
  SelectObject(dc, old);
  DeleteObject(light);
  DeleteObject(dark);
  InflateRect(&r, -1, -1);
}

void Bevel(HDC dc, RECT& r, TBevelCut cut) {
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW), highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
  if (cut == bvLowered) Frame(dc, r, shadow, highlight);
  if (cut == bvRaised) Frame(dc, r, highlight, shadow);
}

void PaintPanel(HWND hwnd, const TPanel& panel) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT r;
  GetClientRect(hwnd, &r);
  FillRect(dc, &r, BrushOf(panel.Color));
  Bevel(dc, r, panel.BevelOuter);
  Bevel(dc, r, panel.BevelInner);
  EndPaint(hwnd, &ps);
}

// A memory DC with a bitmap of at least the size asked, kept for the next
// paint. Under Wine every drawing call on a window's DC reaches the display
// server; drawing in memory and copying once costs one such call.
HDC Canvas(HDC like, int w, int h) {
  static HDC memory = nullptr;
  static HBITMAP bitmap = nullptr;
  static SIZE size{0, 0};
  if (!memory) memory = CreateCompatibleDC(nullptr);
  if (w > size.cx || h > size.cy) {
    size = SIZE{std::max<LONG>(w, size.cx), std::max<LONG>(h, size.cy)};
    HBITMAP bigger = CreateCompatibleBitmap(like, size.cx, size.cy);
    SelectObject(memory, bigger);
    if (bitmap) DeleteObject(bitmap);
    bitmap = bigger;
  }
  return memory;
}

// A speed button's face in r: the caption centred in the control's font
// colour, on a raised button face, or flat on its parent's colour.
void DrawSpeedButtonFace(HDC dc, RECT r, const TSpeedButton& b) {
  if (b.Flat) {
    FillRect(dc, &r, BrushOf(b.Parent() ? b.Parent()->Color : clBtnFace));
  } else {
    FillRect(dc, &r, BrushOf(clBtnFace));
    Frame(dc, r, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
  }
  const Peer* peer = PeerOf(b);
  HGDIOBJ old = SelectObject(dc, FontOf(b.EffectiveFont(), peer ? peer->Dpi() : 96));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ColorRef(b.EffectiveFont().Color));
  const std::wstring text = Widen(b.Caption());
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, old);
}

void DrawSpeedButton(const DRAWITEMSTRUCT& d, const TSpeedButton& b) {
  const int w = d.rcItem.right - d.rcItem.left, h = d.rcItem.bottom - d.rcItem.top;
  HDC memory = Canvas(d.hDC, w, h);
  DrawSpeedButtonFace(memory, RECT{0, 0, w, h}, b);
  BitBlt(d.hDC, d.rcItem.left, d.rcItem.top, w, h, memory, 0, 0, SRCCOPY);
}

// The end of a container's update: its speed buttons, and its background
// where they are hidden, drawn in memory and copied in one step over the
// rectangle that holds them.
void PaintSpeedButtons(HWND hwnd, const TWinControl& container) {
  RECT bounds{0, 0, 0, 0};
  std::vector<std::pair<RECT, const TSpeedButton*>> buttons;
  for (const TControl* c : container.Controls()) {
    auto* b = dynamic_cast<const TSpeedButton*>(c);
    const Peer* peer = b ? PeerOf(*b) : nullptr;
    if (!peer) continue;
    const RECT r = ScaledBounds(*b, peer->Dpi());
    UnionRect(&bounds, &bounds, &r);
    buttons.emplace_back(r, b);
  }
  if (IsRectEmpty(&bounds) || !IsWindowVisible(hwnd)) return;
  // A DC of the container that does not exclude its children: the buttons
  // are drawn over, where they are.
  HDC dc = GetDCEx(hwnd, nullptr, DCX_CACHE | DCX_CLIPSIBLINGS);
  const int w = bounds.right - bounds.left, h = bounds.bottom - bounds.top;
  HDC memory = Canvas(dc, w, h);
  RECT all{0, 0, w, h};
  FillRect(memory, &all, BrushOf(container.Color));
  for (const auto& [r, b] : buttons) {
    if (!b->Visible()) continue;
    RECT at = r;
    OffsetRect(&at, -bounds.left, -bounds.top);
    DrawSpeedButtonFace(memory, at, *b);
  }
  BitBlt(dc, bounds.left, bounds.top, w, h, memory, 0, 0, SRCCOPY);
  ReleaseDC(hwnd, dc);
}

// ---------------------------------------------------------------------------
// Window procedures.

LRESULT ContainerMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, bool& handled);

LRESULT CALLBACK PanelProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  bool handled = false;
  const LRESULT r = ContainerMessage(hwnd, msg, wp, lp, handled);
  if (handled) return r;
  if (auto* panel = dynamic_cast<TPanel*>(ControlOf(hwnd))) {
    switch (msg) {
      case WM_ERASEBKGND:
        return 1;  // painted whole in WM_PAINT
      case WM_PAINT:
        PaintPanel(hwnd, *panel);
        return 0;
    }
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}

LRESULT CALLBACK FormProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  bool handled = false;
  const LRESULT r = ContainerMessage(hwnd, msg, wp, lp, handled);
  if (handled) return r;
  auto* form = dynamic_cast<TForm*>(ControlOf(hwnd));
  if (!form) return DefWindowProcW(hwnd, msg, wp, lp);
  switch (msg) {
    case WM_CLOSE:  // the close box, Alt+F4, the system menu's Close
      Guarded([&] { form->Close(); });
      return 0;
    case WM_ERASEBKGND: {
      RECT rc;
      GetClientRect(hwnd, &rc);
      FillRect(reinterpret_cast<HDC>(wp), &rc, BrushOf(form->Color));
      return 1;
    }
    case WM_ACTIVATE:
      // Give the focus back to the control that had it.
      if (LOWORD(wp) != WA_INACTIVE && !HIWORD(wp)) {
        HWND focus = form->ActiveControl() ? HandleOf(*form->ActiveControl()) : nullptr;
        if (!focus) focus = GetNextDlgTabItem(hwnd, nullptr, FALSE);
        if (focus) ::SetFocus(focus);
        return 0;
      }
      break;
    case WM_DPICHANGED: {
      Peer* peer = PeerOf(*form);
      peer->SetDpi(HIWORD(wp));
      for (auto& [child, control] : g_controls) {
        if (control->Form() != form || control == form) continue;
        PeerOf(*control)->Place();
        PeerOf(*control)->ApplyFont();
      }
      const RECT* suggested = reinterpret_cast<const RECT*>(lp);
      SetWindowPos(hwnd, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                   suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}

// What forms and panels do for their children: the children's notifications
// come to the parent and are turned into the child's events here, in one place.
LRESULT ContainerMessage(HWND, UINT msg, WPARAM wp, LPARAM lp, bool& handled) {
  handled = true;
  switch (msg) {
    case WM_COMMAND: {
      TControl* c = ControlOf(reinterpret_cast<HWND>(lp));
      if (!c) break;
      const HWND child = reinterpret_cast<HWND>(lp);
      const WORD code = HIWORD(wp);
      Guarded([&] {
        if (auto* combo = dynamic_cast<TComboBox*>(c)) {
          if (code == CBN_SELCHANGE)
            combo->Chosen(static_cast<int>(SendMessageW(child, CB_GETCURSEL, 0, 0)));
        } else if (auto* edit = dynamic_cast<TEdit*>(c)) {
          if (code == EN_CHANGE) {
            std::wstring text(static_cast<size_t>(GetWindowTextLengthW(child)) + 1, L'\0');
            text.resize(static_cast<size_t>(GetWindowTextW(child, text.data(), static_cast<int>(text.size()))));
            edit->TextTyped(Narrow(text));
          }
        } else if (code == BN_CLICKED || code == STN_CLICKED) {
          c->Click();
        }
      });
      return 0;
    }
    case WM_NOTIFY: {
      const NMHDR* h = reinterpret_cast<const NMHDR*>(lp);
      auto* ud = dynamic_cast<TUpDown*>(ControlOf(h->hwndFrom));
      if (!ud || h->code != UDN_DELTAPOS) break;
      const NMUPDOWN* n = reinterpret_cast<const NMUPDOWN*>(lp);
      // The position the click proposes, wrapped as the control will wrap it,
      // so that no handler sees a year outside Min..Max.
      int proposed = n->iPos + n->iDelta;
      if (proposed > ud->Max) proposed = ud->Wrap ? ud->Min : ud->Max;
      if (proposed < ud->Min) proposed = ud->Wrap ? ud->Max : ud->Min;
      bool allow = true;
      Guarded([&] { allow = ud->Changing(proposed, n->iDelta > 0 ? updUp : updDown); });
      return allow ? 0 : 1;  // non-zero forbids the change
    }
    case WM_VSCROLL:
    case WM_HSCROLL: {
      auto* ud = dynamic_cast<TUpDown*>(ControlOf(reinterpret_cast<HWND>(lp)));
      if (!ud || LOWORD(wp) != SB_THUMBPOSITION) break;
      const int pos = static_cast<int>(SendMessageW(reinterpret_cast<HWND>(lp), UDM_GETPOS32, 0, 0));
      Guarded([&] { ud->Changed(pos); });
      return 0;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* d = reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
      auto* b = dynamic_cast<TSpeedButton*>(ControlOf(d->hwndItem));
      if (!b) break;
      DrawSpeedButton(*d, *b);
      return TRUE;
    }
    case WM_CTLCOLORSTATIC: {
      TControl* c = ControlOf(reinterpret_cast<HWND>(lp));
      if (!c) break;
      HDC dc = reinterpret_cast<HDC>(wp);
      SetTextColor(dc, ColorRef(c->EffectiveFont().Color));
      // Labels have their own colour unless transparent; pictures and
      // transparent labels take their parent's.
      auto* label = dynamic_cast<TLabel*>(c);
      const TColor back = (label && !label->Transparent) || !c->Parent() ? c->Color : c->Parent()->Color;
      SetBkColor(dc, ColorRef(back));
      return reinterpret_cast<LRESULT>(BrushOf(back));
    }
    case WM_SETCURSOR: {
      TControl* c = ControlOf(reinterpret_cast<HWND>(wp));
      if (!c || c->Cursor != crHandPoint) break;
      SetCursor(LoadCursorW(nullptr, IDC_HAND));
      return TRUE;
    }
  }
  handled = false;
  return 0;
}

// Controls whose messages we see first: their own window procedures, by
// window. (Subclassed by replacing the procedure, not with comctl32's
// SetWindowSubclass, whose bookkeeping costs two window-property look-ups per
// message; under Wine each is a call to the server.)
std::unordered_map<HWND, WNDPROC> g_originalProcs;

LRESULT CallOriginal(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  auto it = g_originalProcs.find(hwnd);
  if (it == g_originalProcs.end()) return DefWindowProcW(hwnd, msg, wp, lp);
  const WNDPROC original = it->second;
  if (msg == WM_NCDESTROY) g_originalProcs.erase(it);
  return CallWindowProcW(original, hwnd, msg, wp, lp);
}

// Speed buttons: a new caption is stored and painted at once, once (the
// button's own handler would paint it and invalidate it as well), or, inside
// the parent's update, only stored.
LRESULT SpeedButtonMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, const TSpeedButton& b) {
  if (msg != WM_SETTEXT) return CallOriginal(hwnd, msg, wp, lp);
  const LRESULT r = DefWindowProcW(hwnd, msg, wp, lp);
  if (IsWindowVisible(hwnd) && GetParent(hwnd) != g_batchParent) {
    DRAWITEMSTRUCT d{};
    d.CtlType = ODT_BUTTON;
    d.itemAction = ODA_DRAWENTIRE;
    d.hwndItem = hwnd;
    d.hDC = GetDC(hwnd);
    GetClientRect(hwnd, &d.rcItem);
    DrawSpeedButton(d, b);
    ReleaseDC(hwnd, d.hDC);
  }
  return r;
}

// Focusable controls: tell the form where the focus is; the year edit's keys.
LRESULT FocusableMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, TWinControl& c) {
  auto* edit = dynamic_cast<TEdit*>(&c);
  switch (msg) {
    case WM_SETFOCUS: {
      const LRESULT r = CallOriginal(hwnd, msg, wp, lp);
      Guarded([&] {
        if (TForm* form = c.Form()) form->FocusMoved(&c);
      });
      return r;
    }
    case WM_GETDLGCODE:
      // Enter must reach the edit's key handler through the dialog navigation.
      if (edit && lp && reinterpret_cast<const MSG*>(lp)->message == WM_KEYDOWN &&
          reinterpret_cast<const MSG*>(lp)->wParam == VK_RETURN)
        return CallOriginal(hwnd, msg, wp, lp) | DLGC_WANTALLKEYS;
      break;
    case WM_KEYDOWN:
      if (edit && edit->OnKeyDown) {
        uint16_t key = static_cast<uint16_t>(wp);
        Guarded([&] { edit->OnKeyDown(key); });
        if (key == 0) {
          // A consumed key's character (Enter's '\r') is already queued by
          // TranslateMessage: take it out, so that it does not reach the edit.
          MSG queued;
          if (MapVirtualKeyW(static_cast<UINT>(wp), MAPVK_VK_TO_CHAR) != 0)
            PeekMessageW(&queued, hwnd, WM_CHAR, WM_CHAR, PM_REMOVE);
          return 0;
        }
      }
      break;
    case WM_SYSKEYDOWN:
      // Alt+F4 closes the form from every control, as on Windows; Wine's
      // combo box would swallow it.
      if (wp == VK_F4 && dynamic_cast<TComboBox*>(&c)) return DefWindowProcW(hwnd, msg, wp, lp);
      break;
  }
  return CallOriginal(hwnd, msg, wp, lp);
}

LRESULT CALLBACK SubclassProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  TControl* c = ControlOf(hwnd);
  if (auto* b = dynamic_cast<TSpeedButton*>(c)) return SpeedButtonMessage(hwnd, msg, wp, lp, *b);
  if (auto* w = dynamic_cast<TWinControl*>(c)) return FocusableMessage(hwnd, msg, wp, lp, *w);
  return CallOriginal(hwnd, msg, wp, lp);
}

void Subclass(HWND hwnd) {
  g_originalProcs[hwnd] = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SubclassProc)));
}

// ---------------------------------------------------------------------------
// The notification-area icon.

class TrayIconPeer : public TrayPeer {
 public:
  TrayIconPeer(TTrayIcon& icon) : icon_(icon) {
    hwnd_ = CreateWindowExW(0, kTrayClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, g_instance, this);
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    const std::wstring name = Widen(icon.IconResource);
    hicon_ = static_cast<HICON>(LoadImageW(g_instance, name.c_str(), IMAGE_ICON,
                                           GetSystemMetrics(SM_CXSMICON),
                                           GetSystemMetrics(SM_CYSMICON), 0));
    g_trayIcons.push_back(&icon);
    Add();
  }
  ~TrayIconPeer() override {
    Remove();
    g_trayIcons.erase(std::remove(g_trayIcons.begin(), g_trayIcons.end(), &icon_), g_trayIcons.end());
    DestroyWindow(hwnd_);
    if (hicon_) DestroyIcon(hicon_);
  }

  HWND Hwnd() const { return hwnd_; }
  bool Shown() const { return shown_; }

  // Puts the icon into the notification area. Where the shell still has it
  // (after a "TaskbarCreated" that did not lose it), it is modified instead.
  // Without a notification area yet, a timer tries again every second.
  void Add() {
    NOTIFYICONDATAW d = Data();
    shown_ = Shell_NotifyIconW(NIM_ADD, &d) || Shell_NotifyIconW(NIM_MODIFY, &d);
    if (shown_) {
      KillTimer(hwnd_, kTrayRetryTimer);
    } else {
      SetTimer(hwnd_, kTrayRetryTimer, 1000, nullptr);
    }
  }
  void Remove() {
    KillTimer(hwnd_, kTrayRetryTimer);
    if (!shown_) return;
    NOTIFYICONDATAW d = Data();
    Shell_NotifyIconW(NIM_DELETE, &d);
    shown_ = false;
  }

  // The popup menu at the mouse: the window comes to the foreground first and
  // gets a null message after, so that the menu closes on a click elsewhere.
  void Popup() {
    TPopupMenu* menu = icon_.PopupMenu;
    if (!menu) return;
    HMENU h = CreatePopupMenu();
    for (size_t k = 0; k < menu->Items.size(); ++k) {
      const TMenuItem& item = *menu->Items[k];
      if (!item.Visible) continue;
      if (item.Caption == "-") {
        AppendMenuW(h, MF_SEPARATOR, 0, nullptr);
      } else {
        AppendMenuW(h, MF_STRING, k + 1, Widen(item.Caption).c_str());
      }
    }
    POINT pt;
    GetCursorPos(&pt);
    SetForegroundWindow(hwnd_);
    const UINT chosen = static_cast<UINT>(
        TrackPopupMenu(h, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, pt.x, pt.y, 0, hwnd_, nullptr));
    PostMessageW(hwnd_, WM_NULL, 0, 0);
    DestroyMenu(h);
    if (chosen >= 1 && chosen <= menu->Items.size()) menu->Items[chosen - 1]->Click();
  }

  static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    static const UINT taskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
    auto* self = reinterpret_cast<TrayIconPeer*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!self) return DefWindowProcW(hwnd, msg, wp, lp);
    if (msg == taskbarCreated || (msg == WM_TIMER && wp == kTrayRetryTimer)) {
      self->Add();
      return 0;
    }
    if (msg == kTrayCallback) {
      Guarded([&] {
        if (LOWORD(lp) == WM_RBUTTONUP) self->Popup();
        if (LOWORD(lp) == WM_LBUTTONDBLCLK) self->icon_.Restore();
      });
      return 0;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
  }

 private:
  NOTIFYICONDATAW Data() const {
    NOTIFYICONDATAW d{};
    d.cbSize = sizeof d;
    d.hWnd = hwnd_;
    d.uID = 1;
    d.uFlags = NIF_MESSAGE | NIF_ICON;  // no tip: the icon has no tooltip
    d.uCallbackMessage = kTrayCallback;
    d.hIcon = hicon_;
    return d;
  }

  TTrayIcon& icon_;
  HWND hwnd_ = nullptr;
  HICON hicon_ = nullptr;
  bool shown_ = false;
};

// The application window asks the tray icon to minimise or restore, so that
// its events run; without one, the application object does it.
void MinimizeRequest() {
  if (!g_trayIcons.empty()) {
    g_trayIcons.front()->Minimize();
  } else if (TApplication* app = TApplication::Instance()) {
    app->Minimize();
  }
}

void RestoreRequest() {
  if (!g_trayIcons.empty()) {
    g_trayIcons.front()->Restore();
  } else if (TApplication* app = TApplication::Instance()) {
    app->Restore();
  }
}

LRESULT CALLBACK AppProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  TApplication* app = TApplication::Instance();
  if (msg == ExitRequestMessage()) {
    Guarded([] {
      if (g_exitRequest) g_exitRequest();
    });
    return 0;
  }
  switch (msg) {
    case WM_SIZE:
      // A second copy restores this window (ShowWindow with SW_SHOWDEFAULT):
      // while the forms are in the tray, show them again. WM_SIZE also comes
      // during creation, hence the check of the state.
      if (wp == SIZE_RESTORED && app && app->Minimized()) PostMessageW(hwnd, kRestoreRequest, 0, 0);
      return 0;
    case kRestoreRequest:
      Guarded(RestoreRequest);
      return 0;
    case WM_SYSCOMMAND:
      switch (wp & 0xFFF0) {
        case SC_MINIMIZE:
          Guarded(MinimizeRequest);
          return 0;
        case SC_RESTORE:
          Guarded(RestoreRequest);
          return 0;
        case SC_CLOSE:
          if (app && app->MainForm()) Guarded([&] { app->MainForm()->Close(); });
          return 0;
      }
      break;
    case WM_CLOSE:
      if (app && app->MainForm()) Guarded([&] { app->MainForm()->Close(); });
      return 0;
    case WM_ACTIVATE:
      // Activating the application window (the taskbar button, a second
      // copy) hands the activation to the main form when it is shown.
      if (LOWORD(wp) != WA_INACTIVE) PostMessageW(hwnd, kActivateMainForm, 0, 0);
      return 0;
    case kActivateMainForm:
      if (app && app->MainForm() && app->MainForm()->Visible() && GetActiveWindow() == hwnd)
        SetForegroundWindow(HandleOf(*app->MainForm()));
      return 0;
    case WM_QUERYENDSESSION:
      return TRUE;  // the session may end: nothing is unsaved
    case WM_ENDSESSION:
      if (wp) {
        // The session ends: take the icons out of the notification area now
        // and end the message loop; the program then exits with code 0.
        for (TTrayIcon* icon : g_trayIcons)
          if (auto* peer = dynamic_cast<TrayIconPeer*>(icon->Peer())) peer->Remove();
        if (app) app->Terminate();
      }
      return 0;
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}

// ---------------------------------------------------------------------------
// Realising a form.

HWND CreateChild(TControl& c, HWND parent, Peer* formPeer) {
  DWORD style = WS_CHILD | WS_CLIPSIBLINGS | (c.Visible() ? WS_VISIBLE : 0) |
                (c.Enabled() ? 0 : WS_DISABLED);
  DWORD ex = 0;
  const wchar_t* cls = nullptr;
  if (auto* w = dynamic_cast<TWinControl*>(&c); w && w->TabStop) style |= WS_TABSTOP;

  if (dynamic_cast<TPanel*>(&c)) {
    cls = kPanelClass;
    style |= WS_CLIPCHILDREN;
    ex |= WS_EX_CONTROLPARENT;
  } else if (auto* label = dynamic_cast<TLabel*>(&c)) {
    cls = L"STATIC";
    style |= SS_NOPREFIX | SS_NOTIFY;
    if (label->Alignment == taCenter) style |= SS_CENTER;
    else if (label->Alignment == taRightJustify) style |= SS_RIGHT;
    else style |= label->WordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP;
    if (label->VerticalCentre) style |= SS_CENTERIMAGE;
  } else if (dynamic_cast<TSpeedButton*>(&c)) {
    cls = L"BUTTON";
    style |= BS_OWNERDRAW;
  } else if (dynamic_cast<TButton*>(&c)) {
    cls = L"BUTTON";
    style |= BS_PUSHBUTTON;
  } else if (dynamic_cast<TEdit*>(&c)) {
    cls = L"EDIT";
    style |= ES_AUTOHSCROLL | ES_LEFT;
    ex |= WS_EX_CLIENTEDGE;
  } else if (dynamic_cast<TComboBox*>(&c)) {
    cls = L"COMBOBOX";
    style |= CBS_DROPDOWNLIST | WS_VSCROLL;
  } else if (auto* ud = dynamic_cast<TUpDown*>(&c)) {
    cls = UPDOWN_CLASSW;
    if (ud->Wrap) style |= UDS_WRAP;
  } else if (auto* image = dynamic_cast<TImage*>(&c)) {
    cls = L"STATIC";
    style |= SS_BITMAP | (image->Center ? SS_CENTERIMAGE : 0);
  } else {
    throw Exception("no window for control " + c.Name);
  }

  HWND hwnd = CreateWindowExW(ex, cls, Widen(c.Caption()).c_str(), style, 0, 0, 0, 0, parent,
                              nullptr, g_instance, nullptr);
  if (!hwnd) throw Exception("cannot create the window of " + c.Name);
  auto peer = std::make_unique<Peer>(c, hwnd, formPeer);
  Peer* p = peer.get();
  c.SetPeer(std::move(peer));
  p->ApplyFont();

  if (auto* combo = dynamic_cast<TComboBox*>(&c)) {
    for (const std::string& item : combo->Items)
      SendMessageW(hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(item).c_str()));
    SendMessageW(hwnd, CB_SETMINVISIBLE, static_cast<WPARAM>(combo->DropDownCount), 0);
    p->Update(Prop::ItemIndex);
  } else if (auto* edit = dynamic_cast<TEdit*>(&c)) {
    SendMessageW(hwnd, EM_LIMITTEXT, static_cast<WPARAM>(edit->MaxLength), 0);
  } else if (auto* ud = dynamic_cast<TUpDown*>(&c)) {
    SendMessageW(hwnd, UDM_SETRANGE32, static_cast<WPARAM>(ud->Min), ud->Max);
    SendMessageW(hwnd, UDM_SETPOS32, 0, ud->Position());
  } else if (auto* image = dynamic_cast<TImage*>(&c)) {
    if (HBITMAP bitmap = PictureOf(image->ResourceName))
      SendMessageW(hwnd, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
  }
  if (dynamic_cast<TEdit*>(&c) || dynamic_cast<TComboBox*>(&c) || dynamic_cast<TUpDown*>(&c) ||
      dynamic_cast<TButton*>(&c) || dynamic_cast<TSpeedButton*>(&c))
    Subclass(hwnd);
  p->Place();

  if (auto* container = dynamic_cast<TWinControl*>(&c))
    for (TControl* child : container->Controls()) CreateChild(*child, hwnd, formPeer);
  return hwnd;
}

int ScreenDpi() {
  HDC dc = GetDC(nullptr);
  const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
  ReleaseDC(nullptr, dc);
  return dpi > 0 ? dpi : 96;
}

class Win32Platform : public Platform {
 public:
  Win32Platform() {
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&icc);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.hInstance = g_instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hIcon = LoadIconW(g_instance, L"MAINICON");
    wc.lpfnWndProc = AppProc;
    wc.lpszClassName = kAppClass;
    RegisterClassExW(&wc);
    wc.lpfnWndProc = PanelProc;
    wc.lpszClassName = kPanelClass;
    wc.hIcon = nullptr;
    RegisterClassExW(&wc);
    wc.lpfnWndProc = TrayIconPeer::Proc;
    wc.lpszClassName = kTrayClass;
    RegisterClassExW(&wc);

    // The hidden application window: it carries the taskbar button and the
    // title by which a second copy finds this one.
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    g_appWindow = CreateWindowExW(
        0, kAppClass, L"", WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
        (area.left + area.right) / 2, (area.top + area.bottom) / 2, 0, 0, nullptr, nullptr,
        g_instance, nullptr);
    if (!g_appWindow) throw Exception("cannot create the application window");
  }

  ~Win32Platform() override {
    DestroyWindow(g_appWindow);
    g_appWindow = nullptr;
    for (auto& [key, font] : g_fonts) DeleteObject(font);
    for (auto& [rgb, brush] : g_brushes) DeleteObject(brush);
    for (auto& [name, bitmap] : g_bitmaps)
      if (bitmap) DeleteObject(bitmap);
    g_fonts.clear();
    g_brushes.clear();
    g_bitmaps.clear();
  }

  void SetTitle(const std::string& title) override {
    SetWindowTextW(g_appWindow, Widen(title).c_str());
  }

  void Realize(TForm& form) override {
    const std::wstring cls = L"T" + Widen(form.Name);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    if (!GetClassInfoExW(g_instance, cls.c_str(), &wc)) {
      wc.cbSize = sizeof wc;
      wc.hInstance = g_instance;
      wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
      const std::wstring icon = Widen(form.IconResource);
      wc.hIcon = icon.empty() ? nullptr : LoadIconW(g_instance, icon.c_str());
      wc.lpfnWndProc = FormProc;
      wc.lpszClassName = cls.c_str();
      RegisterClassExW(&wc);
    }
    const int dpi = ScreenDpi();
    const RECT r = FormWindowRect(form, dpi);
    HWND hwnd = CreateWindowExW(WS_EX_CONTROLPARENT, cls.c_str(), Widen(form.Caption()).c_str(),
                                WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN, 0, 0,
                                r.right - r.left, r.bottom - r.top, g_appWindow, nullptr,
                                g_instance, nullptr);
    if (!hwnd) throw Exception("cannot create the window of " + form.Name);
    auto peer = std::make_unique<Peer>(form, hwnd, nullptr);
    peer->SetDpi(dpi);
    Peer* p = peer.get();
    form.SetPeer(std::move(peer));
    p->ApplyFont();
    for (TControl* child : form.Controls()) CreateChild(*child, hwnd, p);
    for (auto& icon : form.TrayIcons) icon->SetPeer(std::make_unique<TrayIconPeer>(*icon));
  }

  void Run() override {
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
      // Tab, Shift+Tab and Enter move through a form's controls as in a dialog.
      HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
      if (root && root != g_appWindow && dynamic_cast<TForm*>(ControlOf(root)) &&
          IsDialogMessageW(root, &msg))
        continue;
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }

  void Terminate() override { PostQuitMessage(0); }

  void MinimizeAppWindow() override { ShowWindow(g_appWindow, SW_MINIMIZE); }
  void HideAppWindow() override { ShowWindow(g_appWindow, SW_HIDE); }
  void RestoreAppWindow() override {
    // Restored without activation: the main form takes the activation next.
    if (IsIconic(g_appWindow) || !IsWindowVisible(g_appWindow)) ShowWindow(g_appWindow, SW_SHOWNOACTIVATE);
  }

  void ShowException(const std::string& message) override {
    HWND owner = GetActiveWindow();
    const int len = GetWindowTextLengthW(g_appWindow);
    std::wstring title(static_cast<size_t>(len) + 1, L'\0');
    title.resize(static_cast<size_t>(GetWindowTextW(g_appWindow, title.data(), len + 1)));
    MessageBoxW(owner ? owner : g_appWindow, Widen(message).c_str(), title.c_str(),
                MB_OK | MB_ICONSTOP);
  }

  void BringToFront(TForm& form) override {
    HWND hwnd = HandleOf(form);
    if (!hwnd) return;
    SetForegroundWindow(hwnd);
    BringWindowToTop(hwnd);
  }
};

}  // namespace

std::unique_ptr<Platform> MakePlatform(HINSTANCE instance) {
  g_instance = instance;
  return std::make_unique<Win32Platform>();
}

HWND ApplicationWindow() { return g_appWindow; }

HWND HandleOf(const TControl& control) {
  const Peer* p = PeerOf(control);
  return p ? p->Hwnd() : nullptr;
}

bool TrayIconShown(const TTrayIcon& icon) {
  auto* p = dynamic_cast<TrayIconPeer*>(icon.Peer());
  return p && p->Shown();
}

std::wstring Widen(const std::string& utf8) {
  if (utf8.empty()) return std::wstring();
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring out(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
  return out;
}

std::string Narrow(const std::wstring& wide) {
  if (wide.empty()) return std::string();
  const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr,
                                    0, nullptr, nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n,
                      nullptr, nullptr);
  return out;
}

UINT ExitRequestMessage() {
  static const UINT message = RegisterWindowMessageW(L"Velmora.ExitRequest");
  return message;
}

void SetExitRequestHandler(std::function<void()> handler) { g_exitRequest = std::move(handler); }

}  // namespace forms::win32
