// keepalive.exe: owns one hidden window and waits, so that Wine's virtual
// desktop (and its taskbar) stays up between the GUI tests' programs and each
// start costs a fraction of a second. Ended by wineserver -k.
#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = instance;
  wc.lpszClassName = "VelmoraKeepAlive";
  RegisterClassA(&wc);
  CreateWindowA("VelmoraKeepAlive", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
  return 0;
}
