#!/usr/bin/env bash
# velmora-cal.exe as Windows users run it, under Wine, against the Linux build:
# on a console (tmux: Wine bridges its console to the terminal it runs in, as
# cmd.exe or Windows Terminal hold one) the screen shows the Linux build's
# lines, with colours only as escape sequences the console turns into colours;
# redirected to a file or a pipe, every command writes the Linux build's
# bytes; an argument outside ASCII gets the one-line error and exit code 2.
#   console.sh VELMORA_CAL_EXE NATIVE_VELMORA_CAL...  (the first that exists)
set -uo pipefail
source "$(dirname "$0")/../gui/checks.sh"

exe=$1; shift
native=
for candidate in "$@"; do
  if [ -x "$candidate" ]; then native=$candidate; break; fi
done
if [ -z "$native" ]; then
  echo "FAIL  no native velmora-cal to compare with (build build/release or build/native): $*"
  exit 1
fi
echo "comparing with $native"
failures=0
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# --- the screen -----------------------------------------------------------------
# Read back as text, the screen must be the lines the Linux build prints
# (trailing blanks aside: the terminal does not keep them).
same_screen() {
  local code
  in_console 60 wine "$exe" "$@" >"$dir/screen"
  code=$?
  "$native" "$@" 2>&1 | sed 's/[[:space:]]*$//' >"$dir/linux"
  [ "$code" -eq 0 ] && diff "$dir/linux" "$dir/screen"
}
check "console: 2 2004"              same_screen 2 2004
check "console: --day 2025-10-08"    same_screen --day 2025-10-08
check "console: --festivals 2025"    same_screen --festivals 2025

# The heading of a month page is blue on a console; NO_COLOR leaves no colour.
heading() { CONSOLE_ESCAPES=1 in_console 60 "$@" "$exe" 2 2004 | head -1; }
blue_heading() { heading wine | grep -q $'^\e\\[34m *公元二○○四年二月'; }
plain_heading() { heading env NO_COLOR=1 wine | grep -q $'^ *公元二○○四年二月  \\[甲申年二月\\]$'; }
check "console: colours"             blue_heading
check "console: NO_COLOR"            plain_heading

# A message to stderr on the console, for an argument in Chinese.
bad_argument_on_screen() {
  in_console 60 wine "$exe" 二月 2004 >"$dir/screen"
  [ $? -eq 2 ] && [ "$(cat "$dir/screen")" = "velmora-cal: invalid month '二月' (valid: 1 to 12)" ]
}
check "console: non-ASCII argument"  bad_argument_on_screen

# --- redirected -----------------------------------------------------------------
# Every command's stdout and stderr bytes and exit code, to files and to a pipe.
same_bytes() {
  local linux windows
  "$native" "$@" >"$dir/linux.out" 2>"$dir/linux.err"; linux=$?
  wine "$exe" "$@" >"$dir/win.out" 2>"$dir/win.err"; windows=$?
  [ "$linux" -eq "$windows" ] && cmp "$dir/linux.out" "$dir/win.out" && cmp "$dir/linux.err" "$dir/win.err" &&
    { wine "$exe" "$@" 2>/dev/null; true; } | cmp "$dir/linux.out" -
}
while read -r -a command; do
  check "redirected: ${command[*]}"  same_bytes "${command[@]}"
done <<'COMMANDS'
2 2004
2025
--ics 2024:2025
--json 2 2004
--data 2025
--data 1645:1700
--events 2033
--day 2025-10-08
--lunar 2024 L1 1
--festivals 2025
--help
--version
二月 2004
--day 2025-02-30
--accuracy 2021 --json
--json --accuracy 2021
--data=2025
-- 2 2004
--lunar=二〇三一 8 16
--day 2025-10-08 --json
--bogus 2004
--anniversary 闰四月十二 2019:2030 --ics --summary 生日
--anniversary 2025-07-25 2025:2030 --next-day
--anniversary L4 12 2025:2027 --json
--lunar 2033 闰冬月 初一
--anniversary 腊月二十 9990:9999
COMMANDS

# The iCalendar file ends its lines with CRLF once: no CR CR LF.
ics_line_ends() {
  wine "$exe" --ics 2025 >"$dir/cal.ics" &&
    ! grep -q $'\r\r' "$dir/cal.ics" && [ "$(grep -c $'\r$' "$dir/cal.ics")" -eq "$(wc -l <"$dir/cal.ics")" ]
}
check "redirected: iCalendar CRLF"   ics_line_ends

[ $failures -eq 0 ] && echo "all console checks passed"
exit $((failures > 0))
