// probe.exe: looks at a running Velmora.exe from outside, as a screen reader
// or a second program would, for the end-to-end tests. Prints UTF-8.
//   probe page            the main window's page as JSON, in the form that
//                         velmora-cal --json prints (heading and 42 cells)
//   probe rect WHAT       screen rectangle "x y w h" of main, about, edit, combo, updown,
//                         close (the main window's close box), tray (the
//                         notification-area icon) or menu (an open popup menu)
//   probe state           "shown=0|1 iconic=0|1 mains=N about=0|1 year=TEXT"
//   probe focus           "focus=CLASS active=CLASS" of the program's window thread
//   probe trayicon        1 when the notification area has Velmora's icon, else 0
//   probe taskbarcreated  broadcasts "TaskbarCreated", as a restarted shell does
//   probe endsession      asks the application window whether the session may
//                         end, then ends it; prints the answer and whether
//                         the icon is still in the notification area
//   probe exitrequest     asks the running copy to end (as the uninstaller does)
//   probe showrequest     asks the running copy to show itself (as a second
//                         copy does)
//   probe startup N EXE   starts EXE N times: the time from the process's
//                         creation to its first page on screen, and the median
//   probe instance        1 while a copy holds the instance mutex "Velmora"
//                         (until its process has ended), else 0
//   probe launch EXE [SHOW]  starts EXE (with SHOW, a number, as its start-up
//                         show state: 7 SW_SHOWMINNOACTIVE is what a shortcut
//                         set to "Run: Minimized" gives), waits until it is
//                         idle and prints "shown=CLASS,..." for every
//                         top-level window of it seen visible on the way; the
//                         program goes on running
#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "wintext.h"

namespace {

std::string TextOf(HWND h) { return Utf8(WindowText(h)); }

std::wstring ClassOf(HWND h) {
  wchar_t buf[128];
  const int n = GetClassNameW(h, buf, 128);
  return std::wstring(buf, static_cast<size_t>(n));
}

std::vector<HWND> Children(HWND parent) {
  std::vector<HWND> out;
  for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) out.push_back(c);
  return out;
}

HWND Find(HWND parent, const wchar_t* cls) {
  for (HWND c : Children(parent)) {
    if (ClassOf(c) == cls) return c;
    if (HWND inner = Find(c, cls)) return inner;
  }
  return nullptr;
}

HWND App() { return FindWindowA("TApplication", "Velmora"); }
HWND Main() { return FindWindowW(L"TfrmMain", nullptr); }

std::string Json(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

int Page() {
  HWND main = Main();
  if (!main) return 1;
  // The form holds panCal; panCal holds the heading (the one STATIC), the
  // three inputs and panMonth; panMonth holds panWeek and the 42 day buttons.
  HWND panCal = GetWindow(main, GW_CHILD);
  HWND heading = Find(panCal, L"Static");
  HWND panMonth = nullptr;
  for (HWND c : Children(panCal))
    if (ClassOf(c) == L"TPanel") panMonth = c;
  if (!heading || !panMonth) return 1;
  std::string out = "{\"heading\":" + Json(TextOf(heading)) + ",\"cells\":[";
  int n = 0;
  for (HWND c : Children(panMonth)) {
    if (ClassOf(c) != L"Button") continue;
    if (n) out += ",";
    out += "{\"button\":" + std::to_string(n) + ",\"visible\":" +
           (IsWindowVisible(c) ? "true" : "false") + ",\"caption\":" + Json(TextOf(c)) + "}";
    ++n;
  }
  out += "]}";
  std::printf("%s\n", out.c_str());
  return n == 42 ? 0 : 1;
}

void PrintRect(const RECT& r) {
  std::printf("%ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
}

int Rect(const std::string& what) {
  RECT r{};
  if (what == "tray") {
    // Wine's taskbar paints the icons right-aligned in 20-pixel slots; ours is
    // the only one, in the last slot.
    HWND tray = FindWindowW(L"Shell_TrayWnd", nullptr);
    if (!tray) return 1;
    GetWindowRect(tray, &r);
    PrintRect(RECT{r.right - 20, r.top, r.right, r.bottom});
    return 0;
  }
  if (what == "menu") {  // the open popup menu
    HWND menu = FindWindowW(L"#32768", nullptr);
    if (!menu || !IsWindowVisible(menu)) return 1;
    GetWindowRect(menu, &r);
    PrintRect(r);
    return 0;
  }
  HWND main = Main();
  if (!main) return 1;
  if (what == "main" || what == "about") {  // a whole form, caption included
    HWND form = what == "main" ? main : FindWindowW(L"TfrmAbout", nullptr);
    if (!form || !IsWindowVisible(form)) return 1;
    GetWindowRect(form, &r);
    PrintRect(r);
    return 0;
  }
  if (what == "close") {
    TITLEBARINFOEX info{};
    info.cbSize = sizeof info;
    SendMessageW(main, WM_GETTITLEBARINFOEX, 0, reinterpret_cast<LPARAM>(&info));
    r = info.rgrect[5];
    if (r.right <= r.left) {  // no such message: the top right corner of the caption
      GetWindowRect(main, &r);
      const int size = GetSystemMetrics(SM_CYCAPTION);
      r = RECT{r.right - size - 4, r.top + 4, r.right - 6, r.top + size};
    }
    PrintRect(r);
    return 0;
  }
  const wchar_t* cls = what == "edit" ? L"Edit" : what == "combo" ? L"ComboBox" : L"msctls_updown32";
  HWND h = Find(main, cls);
  if (!h) return 1;
  GetWindowRect(h, &r);
  PrintRect(r);
  return 0;
}

int State() {
  HWND app = App(), main = Main();
  int mains = 0;
  for (HWND h = FindWindowW(L"TfrmMain", nullptr); h; h = FindWindowExW(nullptr, h, L"TfrmMain", nullptr)) ++mains;
  HWND about = FindWindowW(L"TfrmAbout", nullptr);
  HWND edit = main ? Find(main, L"Edit") : nullptr;
  std::printf("shown=%d iconic=%d mains=%d about=%d year=%s\n", main && IsWindowVisible(main) ? 1 : 0,
              app && IsIconic(app) ? 1 : 0, mains, about && IsWindowVisible(about) ? 1 : 0,
              edit ? TextOf(edit).c_str() : "");
  return app ? 0 : 1;
}

// Whether the shell has the icon of this window: modifying it (with nothing
// to change) succeeds only then.
bool ShellHasIcon(HWND owner) {
  NOTIFYICONDATAW d{};
  d.cbSize = sizeof d;
  d.hWnd = owner;
  d.uID = 1;
  return owner && Shell_NotifyIconW(NIM_MODIFY, &d);
}

HWND TrayOwner() { return FindWindowW(L"TTrayIconWindow", nullptr); }

// Starts the program n times; each time, the time from the process's creation
// to its first complete page on screen (the main window visible with its
// heading), then asks it to end and waits. Prints each time and the median.
int Startup(int n, const char* exe) {
  std::vector<double> ms;
  const UINT exitRequest = RegisterWindowMessageW(L"Velmora.ExitRequest");
  for (int i = 0; i < n; ++i) {
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    LARGE_INTEGER f, t0, t1;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&t0);
    std::string cmdline = std::string("\"") + exe + "\"";
    if (!CreateProcessA(nullptr, cmdline.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
      return 1;
    bool shown = false;
    while (!shown) {
      HWND main = Main();
      if (main && IsWindowVisible(main)) {
        HWND panCal = GetWindow(main, GW_CHILD);
        HWND heading = panCal ? Find(panCal, L"Static") : nullptr;
        shown = heading && !TextOf(heading).empty();
      }
      QueryPerformanceCounter(&t1);
      if (!shown && (t1.QuadPart - t0.QuadPart) > 30 * f.QuadPart) return 1;
      if (!shown) Sleep(1);
    }
    ms.push_back(1000.0 * static_cast<double>(t1.QuadPart - t0.QuadPart) / static_cast<double>(f.QuadPart));
    std::printf("start %d: %.0f ms\n", i + 1, ms.back());
    SendMessageW(App(), exitRequest, 0, 0);
    WaitForSingleObject(pi.hProcess, 10000);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
  }
  std::sort(ms.begin(), ms.end());
  std::printf("median %.0f ms\n", ms[ms.size() / 2]);
  return 0;
}

// Starts EXE and watches its top-level windows until it is idle: every class
// seen visible on the way, in order. The windows are sampled in a tight loop
// (Wine reports no show events to hooks), so a window that stays on screen
// long enough to be drawn is seen.
int Launch(const char* exe, const char* show) {
  STARTUPINFOA si{};
  si.cb = sizeof si;
  if (show) {
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = static_cast<WORD>(std::atoi(show));
  }
  PROCESS_INFORMATION pi{};
  std::string cmdline = std::string("\"") + exe + "\"";
  if (!CreateProcessA(nullptr, cmdline.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
    return 1;
  struct Watch {
    DWORD pid;
    std::vector<std::wstring> seen;
  } watch{pi.dwProcessId, {}};
  const auto sample = [](HWND h, LPARAM p) -> BOOL {
    auto& w = *reinterpret_cast<Watch*>(p);
    DWORD pid = 0;
    GetWindowThreadProcessId(h, &pid);
    if (pid == w.pid && IsWindowVisible(h)) {
      const std::wstring c = ClassOf(h);
      if (std::find(w.seen.begin(), w.seen.end(), c) == w.seen.end()) w.seen.push_back(c);
    }
    return TRUE;
  };
  // Idle: start-up is over and its message loop waits for input.
  const DWORD limit = GetTickCount() + 30000;
  DWORD idle = WAIT_TIMEOUT;
  while (idle == WAIT_TIMEOUT && static_cast<LONG>(limit - GetTickCount()) > 0) {
    EnumWindows(sample, reinterpret_cast<LPARAM>(&watch));
    idle = WaitForInputIdle(pi.hProcess, 0);
  }
  EnumWindows(sample, reinterpret_cast<LPARAM>(&watch));
  CloseHandle(pi.hProcess);
  CloseHandle(pi.hThread);
  std::string out;
  for (const auto& c : watch.seen) out += (out.empty() ? "" : ",") + Utf8(c);
  std::printf("shown=%s\n", out.c_str());
  return idle == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string cmd = argc > 1 ? argv[1] : "";
  if (cmd == "page") return Page();
  if (cmd == "rect" && argc > 2) return Rect(argv[2]);
  if (cmd == "state") return State();
  if (cmd == "focus") {
    // The window with the keyboard focus, and the active window, of the
    // program's user-interface thread, by class.
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    HWND main = Main();
    if (!main || !GetGUIThreadInfo(GetWindowThreadProcessId(main, nullptr), &info)) return 1;
    std::printf("focus=%s active=%s\n", info.hwndFocus ? Utf8(ClassOf(info.hwndFocus)).c_str() : "-",
                info.hwndActive ? Utf8(ClassOf(info.hwndActive)).c_str() : "-");
    return 0;
  }
  if (cmd == "trayicon") {
    std::printf("%d\n", ShellHasIcon(TrayOwner()) ? 1 : 0);
    return 0;
  }
  if (cmd == "taskbarcreated") {
    SendNotifyMessageW(HWND_BROADCAST, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    return 0;
  }
  if (cmd == "endsession") {
    HWND app = App();
    if (!app) return 1;
    HWND owner = TrayOwner();
    const LRESULT ok = SendMessageW(app, WM_QUERYENDSESSION, 0, 0);
    SendMessageW(app, WM_ENDSESSION, ok ? TRUE : FALSE, 0);
    std::printf("queryendsession=%d icon=%d\n", ok ? 1 : 0, ShellHasIcon(owner) ? 1 : 0);
    return 0;
  }
  if (cmd == "startup" && argc > 3) return Startup(std::atoi(argv[2]), argv[3]);
  if (cmd == "instance") {
    HANDLE mutex = OpenMutexA(SYNCHRONIZE, FALSE, "Velmora");
    std::printf("%d\n", mutex ? 1 : 0);
    if (mutex) CloseHandle(mutex);
    return 0;
  }
  if (cmd == "launch" && argc > 2) return Launch(argv[2], argc > 3 ? argv[3] : nullptr);
  if (cmd == "exitrequest") {
    HWND app = App();
    if (!app) return 1;
    SendMessageW(app, RegisterWindowMessageW(L"Velmora.ExitRequest"), 0, 0);
    return 0;
  }
  if (cmd == "showrequest") {
    HWND app = App();
    if (!app) return 1;
    PostMessageW(app, RegisterWindowMessageW(L"Velmora.ShowRequest"), 0, 0);
    return 0;
  }
  std::fprintf(stderr, "usage: probe page|rect WHAT|state|trayicon|taskbarcreated|endsession|exitrequest|showrequest|"
                       "startup N EXE|instance|launch EXE [SHOW]\n");
  return 2;
}
