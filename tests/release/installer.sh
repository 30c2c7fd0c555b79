#!/usr/bin/env bash
# The installer under Wine, silent as an administrator or a script runs it:
# it installs into a folder of our own, the installed Velmora.exe starts and
# shows its window, and the silent uninstaller (run while the program runs)
# ends the program and leaves nothing behind: files, Start-menu shortcut,
# Run value, uninstall entry. With /AUTOSTART the Run value is written, an
# upgrade over a running copy ends it and keeps the choice, and the
# uninstaller removes the value. Every wait polls with a time limit.
# Needs DISPLAY (Wine's virtual desktop) and WINEPREFIX; no other Velmora may run.
# Usage: installer.sh VERSION SETUP_EXE PROBE_EXE
set -u
version=$1 setup=$2 probe_exe=$3
failures=0
pid=
source "$(dirname "$0")/../gui/checks.sh"

win_dir="C:\\velmora-release-test-$$"
dir=$(winepath -u "$win_dir" 2>/dev/null)
programs=$(winepath -u "$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')")"/Microsoft/Windows/Start Menu/Programs"
shortcut="$programs/Velmora.lnk"
run_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
uninst_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Velmora'

# reg_value KEY NAME: prints the value's data; fails when there is none.
reg_value() {
  wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
    sed -n "s/^ *$2 *REG_[A-Z_]* *//p" | grep .
}


# Everything the installer can leave, removed; also run before the test, in
# case an earlier run was interrupted.
cleanup() {
  probe state >/dev/null && probe exitrequest
  [ -n "$pid" ] && poll 15 not kill -0 "$pid"
  rm -rf "$dir"
  rm -f "$shortcut"
  wine reg delete "$run_key" /v Velmora /f >/dev/null 2>&1
  wine reg delete "$uninst_key" /f >/dev/null 2>&1
  return 0
}
cleanup
trap cleanup EXIT

install() { timeout 120 wine "$setup" /S "$@" "/D=$win_dir" >/dev/null 2>&1; }
# The uninstaller copies itself to the temporary folder and returns at once;
# the copy does the work, so the result is polled for.
uninstall() { timeout 60 wine "$dir/Uninstall.exe" /S >/dev/null 2>&1; }
installed() {
  local f
  for f in Velmora.exe velmora-cal.exe README.txt LICENSE.txt Uninstall.exe; do
    [ -f "$dir/$f" ] || return 1
  done
}
nothing_left() { [ ! -e "$dir" ] && [ ! -e "$shortcut" ] && ! reg_value "$uninst_key" DisplayName >/dev/null; }
no_run_value() { ! reg_value "$run_key" Velmora >/dev/null; }
run_value_is_program() { [ "$(reg_value "$run_key" Velmora)" = "\"$win_dir\\Velmora.exe\"" ]; }

# --- a plain install, and the uninstaller while the program runs --------------
check "the silent installer ends with 0" install
check "  the five files are in the chosen folder" installed
check "  the Start-menu shortcut" [ -f "$shortcut" ]
check "  no Run value (start with Windows is off by default)" no_run_value
check "  the uninstall entry: version $version" [ "$(reg_value "$uninst_key" DisplayVersion)" = "$version" ]
check "  the uninstall entry: the folder" [ "$(reg_value "$uninst_key" InstallLocation)" = "$win_dir" ]
check "  the installed velmora-cal.exe --version" \
  [ "$(wine "$dir/velmora-cal.exe" --version 2>/dev/null | tr -d '\r')" = "velmora-cal $version" ]
check "the installed Velmora.exe starts and shows its window" start "$dir/Velmora.exe"
uninstall
check "the silent uninstaller ends the running program with 0" ends_with_0
check "  and leaves nothing: folder, shortcut, uninstall entry" poll 30 nothing_left
check "  nor a Run value" no_run_value

# --- /AUTOSTART, an upgrade over a running copy, and the uninstaller ----------
check "the silent installer with /AUTOSTART ends with 0" install /AUTOSTART
check "  the Run value starts the installed program" run_value_is_program
check "the installed program starts" start "$dir/Velmora.exe"
check "installing again, over the running program, ends with 0" install
check "  the running program was ended with 0" ends_with_0
check "  the files are in place" installed
check "  the Run value is kept (the earlier choice)" run_value_is_program
uninstall
check "the silent uninstaller leaves nothing: folder, shortcut, uninstall entry" poll 30 nothing_left
check "  and removes the Run value" no_run_value

echo "$failures failed"
[ "$failures" -eq 0 ]
