// The peer of one control: its window, made, placed and kept up to date with
// the control's properties; and the procedure of the subclassed controls.
#include "forms/win32/backend.h"

namespace forms::win32 {

WinPeer::WinPeer(Win32Platform& platform, TControl& control, TWinControl* container)
    : platform_(platform), control_(control), container_(container) {}

WinPeer::~WinPeer() {
  // A child's window went with its form's (FormPeer destroys it).
  if (hwnd_) platform_.Unbind(hwnd_);
}

int WinPeer::Dpi() const { return form_ ? form_->FormDpi() : 96; }

void WinPeer::Attach(HWND hwnd) {
  hwnd_ = hwnd;
  platform_.Bind(hwnd, this);
}

void WinPeer::Detach() {
  if (hwnd_) platform_.Unbind(hwnd_);
  hwnd_ = nullptr;
}

void WinPeer::Create(ControlPeer* parentPeer) {
  auto* parentWin = static_cast<WinPeer*>(parentPeer);
  if (!parentWin) throw Exception("no parent window for control " + control_.Name);
  form_ = parentWin->form_;
  HWND parent = parentWin->hwnd_;
  const WindowKind kind = Kind();
  DWORD style = WS_CHILD | WS_CLIPSIBLINGS | (control_.Visible() ? WS_VISIBLE : 0) |
                (control_.Enabled() ? 0 : WS_DISABLED) | kind.style;
  if (container_ && container_->TabStop) style |= WS_TABSTOP;
  // Our own classes bind the window at WM_NCCREATE; the system's ignore the
  // parameter and are bound here.
  HWND hwnd = CreateWindowExW(kind.exStyle, kind.cls, Widen(control_.Caption()).c_str(), style, 0, 0,
                              0, 0, parent, nullptr, platform_.Instance(), this);
  if (!hwnd) throw Exception("cannot create the window of " + control_.Name);
  if (!hwnd_) Attach(hwnd);
  ApplyFont();
  Setup();
  if (Subclassed()) {
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    original_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SubclassProc)));
  }
  Place();
}

void WinPeer::ApplyFont() {
  SendMessageW(hwnd_, WM_SETFONT,
               reinterpret_cast<WPARAM>(platform_.Res().FontOf(control_.EffectiveFont(), Dpi())), FALSE);
}

void WinPeer::Place() {
  const RECT r = ScaledBounds(control_, Dpi());
  SetWindowPos(hwnd_, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void WinPeer::ShowText() { SetWindowTextW(hwnd_, Widen(control_.Caption()).c_str()); }

void WinPeer::ShowVisible() {
  if (GetParent(hwnd_) == platform_.BatchParent()) {
    // Painted by the container's EndUpdate.
    SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0,
                 (control_.Visible() ? SWP_SHOWWINDOW : SWP_HIDEWINDOW) | SWP_NOREDRAW | SWP_NOMOVE | SWP_NOSIZE |
                     SWP_NOZORDER | SWP_NOACTIVATE);
  } else {
    ShowWindow(hwnd_, control_.Visible() ? SW_SHOWNA : SW_HIDE);
  }
}

void WinPeer::ShowEnabled() { EnableWindow(hwnd_, control_.Enabled()); }

void WinPeer::BeginUpdate() {
  if (updating_++ == 0) platform_.SetBatchParent(hwnd_);
}

void WinPeer::EndUpdate() {
  if (updating_ == 0 || --updating_ != 0) return;
  platform_.SetBatchParent(nullptr);
  if (container_) PaintOwnerDrawnChildren(platform_, hwnd_, *container_);
}

HBRUSH WinPeer::StaticColors(HDC dc) {
  // Pictures and transparent labels take their parent's colour
  // (TControl::SurfaceColor).
  const TColorPair colors = platform_.ColorsOf(control_);
  SetTextColor(dc, ColorRef(colors.text));
  SetBkColor(dc, ColorRef(colors.back));
  return platform_.Res().BrushOf(colors.back);
}

LRESULT WinPeer::CallOriginal(UINT msg, WPARAM wp, LPARAM lp) {
  if (!original_) return DefWindowProcW(hwnd_, msg, wp, lp);
  return CallWindowProcW(original_, hwnd_, msg, wp, lp);
}

// Controls whose messages we see first. (Subclassed by replacing the
// procedure, not with comctl32's SetWindowSubclass, whose bookkeeping costs
// two window-property look-ups per message; under Wine each is a call to the
// server.)
LRESULT CALLBACK WinPeer::SubclassProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  auto* self = reinterpret_cast<WinPeer*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!self) return DefWindowProcW(hwnd, msg, wp, lp);
  if (msg == WM_NCDESTROY) {
    // The control's window goes: its own procedure has the last message.
    const WNDPROC original = self->original_;
    SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    self->Detach();
    return CallWindowProcW(original, hwnd, msg, wp, lp);
  }
  return self->Message(msg, wp, lp);
}

}  // namespace forms::win32
