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

probe() { wine "$BUILD/windows/tests/probe.exe" "$@" 2>/dev/null | tr -d '\r'; }
until_ok() {  # until_ok COMMAND...: polls for up to 20 s
  local end=$((SECONDS + 20))
  until "$@" >/dev/null 2>&1; do [ $SECONDS -ge $end ] && { echo "timed out: $*" >&2; exit 1; }; sleep 0.1; done
}
centre() { local x y w h; read -r x y w h < <(probe rect "$1"); echo $((x + w / 2)) $((y + h / 2)); }
page_of() { probe page | grep -q "$1"; }
shoot() {  # shoot WHAT FILE: the rectangle of a form, from the screen
  local x y w h
  read -r x y w h < <(probe rect "$1")
  import -window root -crop "${w}x${h}+${x}+${y}" +repage "$2"
}

wine "$BUILD/windows/Velmora.exe" >/dev/null 2>&1 &
until_ok probe page
xdotool mousemove $(centre edit) click 1
xdotool key --delay 30 End BackSpace BackSpace BackSpace BackSpace BackSpace
xdotool type --delay 30 2023
xdotool key --delay 30 Return Home Down Down
until_ok page_of "二○二三年三月"
xdotool mousemove 10 10
sleep 0.5  # let the last paint reach the X server
shoot main docs/velmora.png

read -r x y w h < <(probe rect tray)
xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 3
until_ok probe rect menu
read -r x y w h < <(probe rect menu)
xdotool mousemove $((x + w / 2)) $((y + 11 + 26)) click 1
until_ok probe rect about
xdotool mousemove 10 10
sleep 0.5
shoot about docs/about.png
probe exitrequest
echo "docs/velmora.png docs/about.png"
