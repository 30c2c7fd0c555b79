#!/usr/bin/env bash
# Builds Velmora and starts it:
#   ./run.sh                 on a display: the native window (Qt 6) on Linux
#   VELMORA_WINE=1 ./run.sh  on a display: the Windows program, Velmora.exe, under Wine
#   ./run.sh                 with no display: the current month in the terminal
#   ./run.sh ARGS...         velmora-cal with those arguments (e.g. 2 2004, --help)
# Installs what is missing (apt-get).
set -euo pipefail
cd "$(dirname "$0")"
source tools/common.sh

if [ $# -eq 0 ] && [ -n "${DISPLAY:-}" ]; then
  if [ "${VELMORA_WINE:-0}" = 1 ]; then
    ensure_packages "${WINDOWS_PACKAGES[@]}"
    configure_and_build "$BUILD/windows" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64.cmake" >/dev/null
    setup_wine
    exec wine "$BUILD/windows/Velmora.exe"
  fi
  ensure_packages "${NATIVE_PACKAGES[@]}" "${QT_PACKAGES[@]}"
  cmake -S "$ROOT" -B "$BUILD/release" -DCMAKE_BUILD_TYPE=Release -DVELMORA_QT=ON >/dev/null
  cmake --build "$BUILD/release" -j "$JOBS" --target velmora >/dev/null
  exec "$BUILD/release/velmora"
fi

ensure_packages "${NATIVE_PACKAGES[@]}"
configure_and_build "$BUILD/release" -DCMAKE_BUILD_TYPE=Release >/dev/null
if [ $# -eq 0 ]; then
  "$BUILD/release/velmora-cal"
  echo "(no display: for the window, run ./run.sh on an X display, e.g. xvfb-run -a ./run.sh)" >&2
  exit 0
fi
exec "$BUILD/release/velmora-cal" "$@"
