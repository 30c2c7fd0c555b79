#!/usr/bin/env bash
# Builds Velmora and starts it:
#   ./run.sh            the window, Velmora.exe, under Wine on this display;
#                       with no display, the current month in the terminal
#   ./run.sh ARGS...    velmora-cal with those arguments (e.g. 2 2004, --help)
# Installs what is missing (apt-get).
set -euo pipefail
cd "$(dirname "$0")"
source tools/common.sh

if [ $# -eq 0 ] && [ -n "${DISPLAY:-}" ]; then
  ensure_packages "${WINDOWS_PACKAGES[@]}"
  configure_and_build "$BUILD/windows" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64.cmake" >/dev/null
  setup_wine
  exec wine "$BUILD/windows/Velmora.exe"
fi

ensure_packages "${NATIVE_PACKAGES[@]}"
configure_and_build "$BUILD/release" -DCMAKE_BUILD_TYPE=Release >/dev/null
if [ $# -eq 0 ]; then
  "$BUILD/release/velmora-cal"
  echo "(no display: for the window, run ./run.sh on an X display, e.g. xvfb-run -a ./run.sh)" >&2
  exit 0
fi
exec "$BUILD/release/velmora-cal" "$@"
