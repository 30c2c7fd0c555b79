#!/usr/bin/env bash
# Makes the README's pictures from the real program under Wine:
#   docs/velmora.png  the main window on March 2023 (the month in which the
#                     leap second month 闰二 begins)
#   docs/about.png    the about box
# Builds the Windows tree if needed and runs in its own Xvfb display.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/common.sh

ensure_packages "${WINDOWS_PACKAGES[@]}"
configure_and_build "$BUILD/windows" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64.cmake" >/dev/null
setup_wine
start_gui
trap stop_gui EXIT

probe_exe=$BUILD/windows/tests/probe.exe failures=0 pid=
source tests/gui/checks.sh
# until_ok COMMAND...: polls for up to 20 s, or stops the script.
until_ok() { poll 20 "$@" || { echo "timed out: $*" >&2; exit 1; }; }
page_of() { probe page | grep -q "$1"; }
shoot() {  # shoot WHAT FILE: the rectangle of a form, from the screen
  local x y w h
  read -r x y w h < <(probe rect "$1")
  import -window root -crop "${w}x${h}+${x}+${y}" +repage "$2"
}

start "$BUILD/windows/Velmora.exe" || { echo "Velmora.exe did not show its window" >&2; exit 1; }
type_year 2023 Return
keys Home Down Down
until_ok page_of "二○二三年三月"
xdotool mousemove 10 10
sleep 0.5  # let the last paint reach the X server
shoot main docs/velmora.png

tray_menu 1 || { echo "the tray menu did not open" >&2; exit 1; }
until_ok probe rect about
xdotool mousemove 10 10
sleep 0.5
shoot about docs/about.png
probe exitrequest
echo "docs/velmora.png docs/about.png"
