// Window texts read from outside by the test programs that drive our windows
// and the installer's: UTF-16 from WM_GETTEXT, UTF-8 for printing.
#pragma once

#include <windows.h>

#include <string>

// The UTF-8 form of a UTF-16 text.
inline std::string Utf8(const std::wstring& w) {
  if (w.empty()) return std::string();
  const int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
  std::string s(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr, nullptr);
  return s;
}

// A window's text as a screen reader gets it: WM_GETTEXT, which reaches the
// control itself in the other process (up to 1,023 characters).
inline std::wstring WindowText(HWND h) {
  wchar_t buf[1024];
  const LRESULT n = SendMessageW(h, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(buf));
  return std::wstring(buf, static_cast<size_t>(n));
}
