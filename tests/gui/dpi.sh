#!/usr/bin/env bash
# The window at 120 and 144 dpi (125 % and 150 % display scaling): the layout
# tests of gui_tests.exe in a process that reads the larger dpi, then the
# prefix's 96 dpi again. Needs DISPLAY and WINEPREFIX.
# Usage: dpi.sh GUI_TESTS_EXE
set -u
tests=$1
key='HKCU\Control Panel\Desktop'
restore() { wine reg add "$key" /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1; }
trap restore EXIT
status=0
for dpi in 120 144; do
  wine reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
  echo "== $dpi dpi"
  VELMORA_EXPECT_DPI=$dpi wine "$tests" --gtest_brief=1 \
    --gtest_filter='Window.ApplicationWindowAndForms:Window.NothingIsClippedAtThisDpi:Window.OneChange*' \
    2>/dev/null || status=1
done
exit $status
