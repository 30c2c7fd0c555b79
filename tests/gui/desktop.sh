#!/usr/bin/env bash
# Velmora.exe under Wine as Windows users start and drive it, from outside:
# a second start from any launcher (plain, and minimised as a shortcut set to
# "Run: Minimized" starts it), from the tray and from the shown state; the
# year's up-down with the keyboard; Esc in the about box. Every wait polls
# for the expected state with a time limit.
# Needs DISPLAY (Wine's virtual desktop) and WINEPREFIX.
# Usage: desktop.sh VELMORA_EXE PROBE_EXE VELMORA_CAL_EXE
set -u
velmora=$1 probe_exe=$2 cal_exe=$3
failures=0
pid=
source "$(dirname "$0")/checks.sh"

# A second copy, plain or with the start-up show state of a minimised
# shortcut (start /min: SW_SHOWMINNOACTIVE); /wait gives its exit code.
second_start() { timeout 30 wine start /wait "$@" /unix "$velmora" >/dev/null 2>&1; }
to_tray() {
  click $(centre_of close)
  poll 10 state_has "shown=0 iconic=1"
}
shown_in_front() { state_has "shown=1 iconic=0 mains=1" && probe focus | grep -q "active=TfrmMain"; }

check "starts" start "$velmora"
type_year 2004 Return
check "a page to come back to: 2004" page_becomes "$(date +%-m)" 2004
month=$(date +%-m)

# --- a second start ----------------------------------------------------------
for how in plain /min; do
  opt=; [ "$how" = /min ] && opt=/min
  check "$how second start from the shown state exits with 0" second_start $opt
  check "  the window stays shown, restored and in front; one copy runs" poll 10 shown_in_front
  check "  on the same page" page_is "$month" 2004
  check "to the tray" to_tray
  check "$how second start from the tray exits with 0" second_start $opt
  check "  the window comes back, restored and in front; one copy runs" poll 10 shown_in_front
  check "  on the same page" page_is "$month" 2004
done
check "to the tray" to_tray
probe showrequest
check "the show request alone, as a second copy sends it, shows the window" poll 10 shown_in_front

# --- the keyboard ------------------------------------------------------------
type_year 2004 Tab
check "Tab from the year edit reaches the up-down" poll 10 bash -c "wine '$probe_exe' focus 2>/dev/null | grep -q focus=msctls_updown32"
keys Up
check "  Up: the next year, page and edit" page_becomes "$month" 2005
check "  and the edit" state_has year=2005
keys Down Down
check "  Down twice: two years back" page_becomes "$month" 2003
check "  and the edit" state_has year=2003
type_year 9999 Tab
keys Up
check "Up at 9999 wraps to 1645" page_becomes "$month" 1645
check "  and the edit" state_has year=1645
keys Down
check "Down at 1645 wraps to 9999" page_becomes "$month" 9999
check "  and the edit" state_has year=9999

tray_menu 1
check "the about box opens" poll 10 state_has about=1
check "  with the focus" poll 10 bash -c "wine '$probe_exe' focus 2>/dev/null | grep -q active=TfrmAbout"
keys Escape
check "Esc closes it" poll 10 state_has about=0
check "  and the program runs on" state_has "shown=1 iconic=0 mains=1"

tray_menu 2
check "退出(&X) ends the program with 0" ends_with_0

echo "$failures failed"
[ "$failures" -eq 0 ]
