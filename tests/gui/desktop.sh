#!/usr/bin/env bash
# Velmora.exe under Wine as Windows users start and drive it, from outside:
# a first start minimised (as a shortcut set to "Run: Minimized" starts it at
# sign-in) comes up in the tray and nothing shows on the way; a second start
# from any launcher (plain, and minimised as a shortcut set to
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

# --- a first start minimised ------------------------------------------------
# probe.exe starts the program with the show state and watches its windows
# until it is idle. The tray state: no form shown, no taskbar button (the
# application window hidden and minimised), the icon there; the icon's first
# item is then 显示(&S), which shows the window on the current month. (Under
# Wine another process's menu cannot be read; were the item 隐藏(&H), the
# window would stay hidden.)
launch() {
  local out
  out=$(mktemp)
  # probe.exe's output to a file: the program it starts inherits the handle.
  timeout 60 wine "$probe_exe" launch "$velmora" "$@" >"$out" 2>/dev/null
  local rc=$?
  shown=$(tr -d '\r' <"$out")
  rm -f "$out"
  return $rc
}
in_tray() { state_has "shown=0 iconic=1 mains=1 about=0" && [ "$(probe trayicon)" = 1 ]; }
# The process has ended once the instance mutex is gone.
ended() { poll 20 eval '[ "$(probe instance)" = 0 ]'; }
for show in "7 SW_SHOWMINNOACTIVE" "2 SW_SHOWMINIMIZED" "6 SW_MINIMIZE"; do
  read -r n name <<<"$show"
  check "a first start with $name is idle" launch "$n"
  check "  no window showed on the way" [ "$shown" = "shown=" ]
  check "  in the tray: the window hidden, no taskbar button, the icon there" in_tray
  if [ "$n" = 7 ]; then
    check "  the icon's menu offers 显示(&S): it shows the window" eval 'tray_menu 0 && poll 10 state_has "shown=1 iconic=0"'
    check "  on the current month" page_becomes "$(date +%-m)" "$(date +%Y)"
  fi
  probe exitrequest
  check "  ends on the exit request" ended
done
check "a first start with SW_SHOWNORMAL shows the window" eval 'launch 1 && [ "$shown" = shown=TApplication,TfrmMain ]'
probe exitrequest
check "  ends on the exit request" ended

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
