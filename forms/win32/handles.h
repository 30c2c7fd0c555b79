// Owning handles for the Win32 back end: each frees its object when it goes
// out of scope, in the manner of SumatraPDF's ScopedWin.h and Win32++'s
// wxx_gdi.h. The rules of which call frees what are Microsoft's: a created
// GDI object goes to DeleteObject, a memory DC to DeleteDC, a DC from GetDC
// or GetDCEx to ReleaseDC, an icon from LoadImage (not shared) to
// DestroyIcon, a menu to DestroyMenu, a COM object to Release, and every
// successful OleInitialize is matched by one OleUninitialize.
#pragma once

#include <windows.h>
#include <objbase.h>
#include <ole2.h>

#include <memory>
#include <type_traits>

namespace forms::win32 {

struct GdiObjectDeleter {
  void operator()(void* h) const { DeleteObject(static_cast<HGDIOBJ>(h)); }
};
struct MemoryDcDeleter {
  void operator()(HDC dc) const { DeleteDC(dc); }
};
struct IconDeleter {
  void operator()(HICON icon) const { DestroyIcon(icon); }
};
struct MenuDeleter {
  void operator()(HMENU menu) const { DestroyMenu(menu); }
};
struct GlobalDeleter {
  void operator()(void* memory) const { GlobalFree(memory); }
};

// A created pen, brush, font or bitmap: GdiObject<HPEN> and so on.
template <class H>
using GdiObject = std::unique_ptr<std::remove_pointer_t<H>, GdiObjectDeleter>;
// A DC of our own (CreateCompatibleDC).
using MemoryDc = std::unique_ptr<HDC__, MemoryDcDeleter>;
using Icon = std::unique_ptr<HICON__, IconDeleter>;
using Menu = std::unique_ptr<HMENU__, MenuDeleter>;
// Memory from GlobalAlloc, until a stream takes it over (release()).
using GlobalMemory = std::unique_ptr<void, GlobalDeleter>;

// A window's DC for drawing outside WM_PAINT: GetDCEx, then ReleaseDC.
class WindowDc {
 public:
  WindowDc(HWND hwnd, DWORD flags) : hwnd_(hwnd), dc_(GetDCEx(hwnd, nullptr, flags)) {}
  explicit WindowDc(HWND hwnd) : hwnd_(hwnd), dc_(GetDC(hwnd)) {}
  ~WindowDc() {
    if (dc_) ReleaseDC(hwnd_, dc_);
  }
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;
  HDC get() const { return dc_; }

 private:
  HWND hwnd_;
  HDC dc_;
};

// A GDI object selected into a DC; the one it replaced is selected back.
class Selection {
 public:
  Selection(HDC dc, HGDIOBJ object) : dc_(dc), old_(SelectObject(dc, object)) {}
  ~Selection() { SelectObject(dc_, old_); }
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;

 private:
  HDC dc_;
  HGDIOBJ old_;
};

// A COM interface pointer that releases its reference.
template <class T>
class ComPtr {
 public:
  ComPtr() = default;
  ~ComPtr() { Reset(); }
  ComPtr(const ComPtr&) = delete;
  ComPtr& operator=(const ComPtr&) = delete;

  T* get() const { return p_; }
  T* operator->() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }
  // For a call that returns a new reference through T**.
  T** Put() {
    Reset();
    return &p_;
  }
  void Reset() {
    if (p_) p_->Release();
    p_ = nullptr;
  }

 private:
  T* p_ = nullptr;
};

// OLE on this thread for the object's life (the pictures are decoded by
// OLE's picture loader).
class OleInitialization {
 public:
  OleInitialization() : ok_(SUCCEEDED(OleInitialize(nullptr))) {}
  ~OleInitialization() {
    if (ok_) OleUninitialize();
  }
  OleInitialization(const OleInitialization&) = delete;
  OleInitialization& operator=(const OleInitialization&) = delete;

 private:
  bool ok_;
};

}  // namespace forms::win32
