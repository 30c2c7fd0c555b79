// dialog.exe: reads a running installer's or uninstaller's window from
// outside, as a screen reader would, for the release tests. Prints UTF-8.
//   dialog texts    the window's title ("title=..."), then every visible
//                   control with a text, "ID=TEXT" (the page's controls too;
//                   1 Next/Install, 2 Cancel, 1037/1038 the header, 1256 the
//                   footer, 1040 the page's top text)
//   dialog next     presses its Next (or I Agree) button
//   dialog cancel   presses its Cancel button
// The window is the visible top-level dialog whose title begins with
// "Velmora". Both exit with 1 when there is none, so that a test can poll.
//   dialog limited COMMAND-LINE
//                   runs a program with the administrator's limited token, as
//                   Windows with UAC starts programs for an administrator
//                   (Wine starts every program elevated); its exit code
#include <windows.h>

#include <cstdio>
#include <string>

#include "../gui/wintext.h"

namespace {

std::wstring TextOf(HWND h) { return WindowText(h); }

BOOL CALLBACK FindSetup(HWND h, LPARAM found) {
  wchar_t cls[32];
  if (!IsWindowVisible(h) || !GetClassNameW(h, cls, 32) || std::wstring(cls) != L"#32770") return TRUE;
  if (TextOf(h).rfind(L"Velmora", 0) != 0) return TRUE;
  *reinterpret_cast<HWND*>(found) = h;
  return FALSE;
}

// One line a control, with newlines shown as \n so that a line stays a line.
void PrintControls(HWND parent) {
  for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    if (!IsWindowVisible(c)) continue;
    const std::wstring wtext = TextOf(c);
    // An icon's or a picture's static holds a resource id, not a text.
    if (!wtext.empty() && wtext[0] == 0xFFFF) continue;
    std::string text = Utf8(wtext);
    std::string line;
    for (char ch : text) {
      if (ch == '\r') continue;
      if (ch == '\n') line += "\\n";
      else line += ch;
    }
    if (!line.empty()) std::printf("%d=%s\n", GetDlgCtrlID(c), line.c_str());
    PrintControls(c);
  }
}

// Runs the command line with the linked (limited) token of this process's
// elevated one, waits for it and returns its exit code; 255 when it cannot.
int RunLimited(const wchar_t* commandLine) {
  HANDLE self = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &self)) return 255;
  TOKEN_LINKED_TOKEN linked{};
  DWORD size = 0;
  const BOOL ok = GetTokenInformation(self, TokenLinkedToken, &linked, sizeof linked, &size);
  CloseHandle(self);
  if (!ok) return 255;
  HANDLE primary = nullptr;
  const BOOL duplicated =
      DuplicateTokenEx(linked.LinkedToken, TOKEN_ALL_ACCESS, nullptr, SecurityImpersonation, TokenPrimary, &primary);
  CloseHandle(linked.LinkedToken);
  if (!duplicated) return 255;
  std::wstring line = commandLine;
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  const BOOL started = CreateProcessAsUserW(primary, nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                            nullptr, &si, &pi);
  CloseHandle(primary);
  if (!started) return 255;
  WaitForSingleObject(pi.hProcess, INFINITE);
  DWORD code = 255;
  GetExitCodeProcess(pi.hProcess, &code);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  return static_cast<int>(code);
}

// The command line after the first two words (program and command), as given.
const wchar_t* Rest(const wchar_t* line) {
  for (int word = 0; word < 2; ++word) {
    bool quoted = false;
    while (*line && (quoted || (*line != L' ' && *line != L'\t'))) {
      if (*line == L'"') quoted = !quoted;
      ++line;
    }
    while (*line == L' ' || *line == L'\t') ++line;
  }
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string cmd = argc > 1 ? argv[1] : "";
  if (cmd == "limited") return RunLimited(Rest(GetCommandLineW()));
  HWND setup = nullptr;
  EnumWindows(FindSetup, reinterpret_cast<LPARAM>(&setup));
  if (!setup) return 1;
  if (cmd == "texts") {
    std::printf("title=%s\n", Utf8(TextOf(setup)).c_str());
    PrintControls(setup);
    return 0;
  }
  if (cmd == "cancel" || cmd == "next") {
    const int id = cmd == "cancel" ? IDCANCEL : IDOK;
    PostMessageW(setup, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(setup, id)));
    return 0;
  }
  std::fprintf(stderr, "usage: dialog texts|next|cancel|limited COMMAND-LINE\n");
  return 2;
}
