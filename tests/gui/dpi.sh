#!/usr/bin/env bash
# The window at 120 and 144 dpi (125 % and 150 % display scaling): the layout
# tests of gui_tests.exe in a process that reads the larger dpi. Needs DISPLAY
# and WINEPREFIX.
# The prefix is shared by every test of the tree, so its dpi is put back as it
# was (the value, or its absence) however the script ends: by itself, on an
# error, or on INT, TERM or HUP. A SIGKILL cannot be caught (ctest's TIMEOUT
# sends one), so each run of the tests has a time limit of its own, well
# inside the ctest TIMEOUT, and the script ends before ctest must kill it.
# Usage: dpi.sh GUI_TESTS_EXE
set -u
tests=$1
key='HKCU\Control Panel\Desktop'
before=$(wine reg query "$key" /v LogPixels 2>/dev/null | tr -d '\r' | awk '$1 == "LogPixels" { print $3 }')
restore() {
  if [ -n "$before" ]; then
    wine reg add "$key" /v LogPixels /t REG_DWORD /d "$((before))" /f >/dev/null 2>&1
  else
    wine reg delete "$key" /v LogPixels /f >/dev/null 2>&1
  fi
}
trap restore EXIT
trap 'exit 1' INT TERM HUP
status=0
for dpi in 120 144; do
  wine reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
  echo "== $dpi dpi"
  VELMORA_EXPECT_DPI=$dpi timeout -k 5 90 wine "$tests" --gtest_brief=1 \
    --gtest_filter='Window.ApplicationWindowAndForms:Window.NothingIsClippedAtThisDpi:Window.OneChange*' \
    2>/dev/null || status=1
done
exit $status
