#!/usr/bin/env bash
# End-to-end tests of Velmora.exe under Wine, driven from outside as a user
# drives it: xdotool clicks and keys in Wine's virtual desktop, and probe.exe
# reads the window texts back, which are compared with what velmora-cal.exe
# composes for the same month. Every wait polls for the expected state with a
# time limit.
# Needs DISPLAY (an X server showing Wine's virtual desktop) and WINEPREFIX.
# Usage: e2e.sh VELMORA_EXE PROBE_EXE VELMORA_CAL_EXE
set -u
velmora=$1 probe_exe=$2 cal_exe=$3
failures=0
pid=
source "$(dirname "$0")/checks.sh"

icon_is() { [ "$(probe trayicon)" = "$1" ]; }
alive() { kill -0 "$pid" 2>/dev/null; }
# A second copy, started while the first runs, only hands over to the first
# and ends by itself. second_start waits for that end (up to 20 s) but does not
# force it: a second copy that does not end is still running when the checks
# after it count the main windows. second_ended_with_0 then ends it, if need be.
second=
second_start() {
  wine "$velmora" >/dev/null 2>&1 &
  second=$!
  poll 20 not kill -0 "$second"
  return 0
}
second_ended_with_0() {
  if kill -0 "$second" 2>/dev/null; then
    kill "$second"
    wait "$second"
    return 1
  fi
  wait "$second"
}

# --- the window and its navigation -------------------------------------------
# The clock is read before and after the start: only if a month began in
# between is the month the window shows not known.
before=$(date +%Y-%-m)
check "starts" start "$velmora"
month=$(date +%-m) year=$(date +%Y)
if [ "$before" = "$year-$month" ]; then
  check "shows the current month ($month/$year)" page_becomes "$month" "$year"
  check "the edit shows the current year" year_is "$year"
else
  echo "skip  the current month: a month began while the program started"
  page_is "${before#*-}" "${before%-*}" && month=${before#*-}  # the month it may show
fi

type_year 2004 Return
check "a typed year and Enter show that year" page_becomes "$month" 2004
keys Home  # Enter moved the focus to the month list
check "Home in the month list: January" page_becomes 1 2004
keys Down
check "Down in the month list: February" page_becomes 2 2004
keys Tab End BackSpace BackSpace BackSpace BackSpace BackSpace 2 0 a 4
check "Tab reaches the edit; 20a4 typed" poll 10 year_is 20a4
keys Tab
check "  Tab away: 20a4 is rejected, 2004 restored" poll 10 year_is 2004
check "  and the page recomposed for 2004" page_is 2 2004
keys shift+Tab Up
check "Shift+Tab back to the edit; Up: the next year" page_becomes 2 2005
keys Down Down
check "Down twice: two years back" page_becomes 2 2003
read -r ux uy uw uh < <(probe rect updown)
click $((ux + uw / 2)) $((uy + uh / 4))
check "the up-down's upper arrow: the next year" page_becomes 2 2004
check "  and the edit follows" year_is 2004
click $((ux + uw / 2)) $((uy + uh * 3 / 4))
check "the lower arrow: the year before" page_becomes 2 2003
type_year 9999 Tab
check "9999 typed" page_becomes 2 9999
click $((ux + uw / 2)) $((uy + uh / 4))
check "the upper arrow at 9999 wraps to 1645" page_becomes 2 1645
click $((ux + uw / 2)) $((uy + uh * 3 / 4))
check "the lower arrow at 1645 wraps to 9999" page_becomes 2 9999
type_year 02004 Return
check "02004 is taken as 2004" page_becomes 2 2004
for bad in 1644 10000; do
  type_year "$bad"
  check "$bad typed" poll 10 year_is "$bad"
  keys Return
  check "  and rejected with Enter: 2004 restored" poll 10 year_is 2004
done
check "  and the page stays on 2004" page_is 2 2004

# --- single instance ---------------------------------------------------------
second_start
check "a second start: one main window" state_has mains=1
check "  and the second copy ended by itself with 0" second_ended_with_0

# --- tray residency ----------------------------------------------------------
check "the icon is in the notification area" icon_is 1
click $(centre_of close)
check "the close box hides the window" poll 10 state_has "shown=0 iconic=1"
check "  and the program runs on" alive
check "  with its icon" icon_is 1
second_start
check "a second start while in the tray shows the window again" poll 10 state_has "shown=1 iconic=0"
check "  one main window" state_has mains=1
check "  and the second copy ended by itself with 0" second_ended_with_0
check "  on the page it had" page_is 2 2004

click_tray 3
poll 10 menu_open
keys h
check "the menu's 隐藏(&H), chosen with its key, hides" poll 10 state_has shown=0
tray_menu 0
check "the menu's 显示(&S) shows" poll 10 state_has shown=1
tray_menu 0
check "隐藏(&H) with the mouse" poll 10 state_has shown=0
xdotool mousemove $(centre_of tray) click --repeat 2 --delay 80 1
check "a double-click on the icon shows" poll 10 state_has shown=1
keys alt+F4
check "Alt+F4 hides too" poll 10 state_has shown=0
probe taskbarcreated
check "the icon stays after TaskbarCreated" poll 10 icon_is 1

tray_menu 1
check "the menu's 关于(&A) opens the about box, from the tray" poll 10 state_has about=1
tray_menu 1
check "  asked again, it stays one box" state_has about=1
tray_menu 2
check "退出(&X) ends the program with 0, with the about box open" ends_with_0

# --- how else it ends --------------------------------------------------------
start "$velmora"
check "the session's end is granted, and the icon removed" \
  bash -c "[ \"\$(wine '$probe_exe' endsession 2>/dev/null | tr -d '\r')\" = 'queryendsession=1 icon=0' ]"
check "  and the program ends with 0" ends_with_0
start "$velmora"
probe exitrequest
check "an exit request ends it with 0" ends_with_0

echo "$failures failed"
[ "$failures" -eq 0 ]
