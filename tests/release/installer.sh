#!/usr/bin/env bash
# The installer under Wine. Its first page and the uninstaller's confirmation
# speak the user's UI language (Chinese for the Chinese locales, English
# otherwise), as dialog.exe reads them from outside; the footer is ours, no
# title ends in a blank, and the first page says for which account it
# installs when it runs elevated (Wine runs every program elevated; dialog.exe
# also starts it with the limited token). Then silent, in both languages, as
# an administrator or a script runs it:
# it installs into a folder of our own, the installed Velmora.exe starts and
# shows its window, and the silent uninstaller (run while the program runs)
# ends the program and leaves nothing behind: files, Start-menu shortcut,
# uninstall entry, no Startup shortcut or Run value. With /AUTOSTART a
# shortcut in the Startup folder starts the program minimised (its show
# command read from the .lnk file by lnk.py) and no Run value is written; an
# upgrade over a running copy ends it and keeps the choice; an upgrade over an
# earlier version's Run value moves the choice to the shortcut, on or off; the
# uninstaller removes the shortcut. Every wait polls with a time limit.
# Needs DISPLAY (Wine's virtual desktop) and WINEPREFIX; no other Velmora may run.
# Usage: installer.sh VERSION SETUP_EXE PROBE_EXE DIALOG_EXE
set -u
version=$1 setup=$2 probe_exe=$3 dialog_exe=$4
failures=0
pid=
source "$(dirname "$0")/../gui/checks.sh"

win_dir="C:\\velmora-release-test-$$"
dir=$(winepath -u "$win_dir" 2>/dev/null)
programs=$(winepath -u "$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')")"/Microsoft/Windows/Start Menu/Programs"
shortcut="$programs/Velmora.lnk"
run_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
uninst_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Velmora'
lnk_py="$(dirname "$0")/lnk.py"

# reg_value KEY NAME: prints the value's data; fails when there is none.
reg_value() {
  wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
    sed -n "s/^ *$2 *REG_[A-Z_]* *//p" | grep .
}
# The user's Startup folder, as the shell names it.
startup=$(winepath -u "$(reg_value 'HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders' Startup)")
startup_lnk="$startup/Velmora.lnk"


# Everything the installer can leave, removed; also run before the test, in
# case an earlier run was interrupted.
cleanup() {
  probe state >/dev/null && probe exitrequest
  # An installer's or uninstaller's window left open (dialog.exe finds the first).
  local i
  for i in 1 2 3; do
    wine "$dialog_exe" cancel >/dev/null 2>&1 || break
    poll 10 not wine "$dialog_exe" texts
  done
  [ -n "$pid" ] && poll 15 not kill -0 "$pid"
  rm -rf "$dir"
  rm -f "$shortcut" "$startup_lnk"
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
no_autostart() { no_run_value && [ ! -e "$startup_lnk" ]; }
# The Startup shortcut starts the installed program, in its folder, with the
# show command of "Run: Minimized" (SW_SHOWMINNOACTIVE, 7).
starts_minimised() {
  local want
  printf -v want 'show=7\ntarget=%s\\Velmora.exe\nworkdir=%s' "$win_dir" "$win_dir"
  [ "$(python3 "$lnk_py" "$startup_lnk")" = "$want" ]
}
# What earlier versions wrote for "Start with Windows".
write_old_run_value() {
  wine reg add "$run_key" /v Velmora /t REG_SZ /d "\"$win_dir\\Velmora.exe\"" /f >/dev/null 2>&1
}

# --- the first page in the user's language -----------------------------------
# The window's texts, a line each ("title=...", "ID=TEXT"), once its page is up.
texts=
read_texts() {
  texts=$(wine "$dialog_exe" texts 2>/dev/null | tr -d '\r')
  grep -q '^1037=.' <<<"$texts" && grep -q '^2=.' <<<"$texts"
}
no_window() { ! wine "$dialog_exe" texts >/dev/null 2>&1; }
shows() { grep -qxF -- "$1" <<<"$texts"; }
shows_part() { grep -q -- "$1" <<<"$texts"; }
no_trailing_blank() { ! grep -q ' $' <<<"$texts"; }
# Presses Cancel and waits for the program started last to end.
cancel() { wine "$dialog_exe" cancel >/dev/null 2>&1 && poll 30 not kill -0 "$pid"; }

# Texts of NSIS's own language files (MUI2's English and SimpChinese).
declare -A title next cancel_button licence_header uninst_title uninst_button uninst_header
title[zh]="Velmora 安装"          title[en]="Velmora Setup"
next[zh]="我接受(&I)"             next[en]="I &Agree"
cancel_button[zh]="取消(&C)"      cancel_button[en]="Cancel"
licence_header[zh]="许可证协议"   licence_header[en]="License Agreement"
uninst_title[zh]="Velmora 卸载"   uninst_title[en]="Velmora Uninstall"
uninst_button[zh]="卸载(&U)"      uninst_button[en]="&Uninstall"
uninst_header[zh]="卸载 Velmora"  uninst_header[en]="Uninstall Velmora"
# Ours: a word of the licence's introduction and one of the elevated note.
declare -A intro_word admin_word
intro_word[zh]="许可证"           intro_word[en]="licence"
admin_word[zh]="管理员"           admin_word[en]="administrator"
account=$(wine cmd /c echo %USERNAME% 2>/dev/null | tr -d '\r')

# first_page LOCALE LANG [limited]: the installer started in that locale,
# elevated as Wine starts it, or with the limited token.
first_page() {
  local locale=$1 lang=$2 how=${3:-elevated}
  if [ "$how" = limited ]; then
    LC_ALL=$locale wine "$dialog_exe" limited "$(winepath -w "$setup")" >/dev/null 2>&1 &
  else
    LC_ALL=$locale wine "$setup" >/dev/null 2>&1 &
  fi
  pid=$!
  if ! check "$locale ($how): the installer's first page is up" poll 30 read_texts; then
    kill "$pid" 2>/dev/null
    return
  fi
  check "  title ${title[$lang]}" shows "title=${title[$lang]}"
  check "  header ${licence_header[$lang]}, buttons ${next[$lang]} and ${cancel_button[$lang]}" \
    eval 'shows "1037=${licence_header[$lang]}" && shows "1=${next[$lang]}" && shows "2=${cancel_button[$lang]}"'
  check "  the licence as it is, introduced in its language" \
    eval 'shows_part "^1000=MIT License" && shows_part "^1040=.*${intro_word[$lang]}"'
  check "  footer: Velmora $version" eval 'shows "1256=Velmora $version" && ! shows_part Nullsoft'
  check "  no text ends in a blank" no_trailing_blank
  if [ "$how" = limited ]; then
    check "  no note about the account" not shows_part "^1038=.*${admin_word[$lang]}"
  else
    check "  the note: runs as administrator, installs for $account" \
      shows_part "^1038=.*${admin_word[$lang]}.*$account"
  fi
  [ "$how" = limited ] || next_page "$lang"
  check "  Cancel ends it" cancel
}
# next_page LANG: I Agree leads to the components page, in the same language.
declare -A components_header components_label
components_header[zh]="选择组件"  components_header[en]="Choose Components"
components_label[zh]="选定安装的组件："  components_label[en]="Select components to install:"
on_components() { read_texts && shows_part "^1022="; }
next_page() {
  local lang=$1
  wine "$dialog_exe" next >/dev/null 2>&1
  check "  I Agree: the components page is up" poll 30 on_components || return
  check "  header ${components_header[$lang]}, label ${components_label[$lang]}" \
    eval 'shows "1037=${components_header[$lang]}" && shows "1022=${components_label[$lang]}"'
  check "  title ${title[$lang]}; no text ends in a blank" eval 'shows "title=${title[$lang]}" && no_trailing_blank'
}
for case in "zh_CN.UTF-8 zh" "zh_SG.UTF-8 zh" "zh_TW.UTF-8 zh" "en_US.UTF-8 en" "de_DE.UTF-8 en"; do
  first_page $case
done
first_page zh_CN.UTF-8 zh limited
first_page en_US.UTF-8 en limited

# --- the uninstaller's confirmation in both languages -------------------------
check "the silent installer ends with 0" install
for case in "zh_CN.UTF-8 zh" "en_US.UTF-8 en"; do
  read -r locale lang <<<"$case"
  # Uninstall.exe starts its copy in the temporary folder and ends.
  LC_ALL=$locale wine "$dir/Uninstall.exe" >/dev/null 2>&1
  check "$locale: the uninstaller's confirmation is up" poll 30 read_texts
  check "  title ${uninst_title[$lang]}, header ${uninst_header[$lang]}" \
    eval 'shows "title=${uninst_title[$lang]}" && shows "1037=${uninst_header[$lang]}"'
  check "  buttons ${uninst_button[$lang]} and ${cancel_button[$lang]}" \
    eval 'shows "1=${uninst_button[$lang]}" && shows "2=${cancel_button[$lang]}"'
  check "  footer: Velmora $version; no text ends in a blank" \
    eval 'shows "1256=Velmora $version" && no_trailing_blank'
  wine "$dialog_exe" cancel >/dev/null 2>&1
  check "  Cancel closes it and removes nothing" eval 'poll 30 no_window && installed'
done
uninstall
check "the silent uninstaller leaves nothing" poll 30 nothing_left

# --- a plain install, and the uninstaller while the program runs, in both ----
plain_install() {
  check "$LC_ALL: the silent installer ends with 0" install
  check "  the five files are in the chosen folder" installed
  check "  the Start-menu shortcut" [ -f "$shortcut" ]
  check "  no Startup shortcut, no Run value (start with Windows is off by default)" no_autostart
  check "  the uninstall entry: version $version" [ "$(reg_value "$uninst_key" DisplayVersion)" = "$version" ]
  check "  the uninstall entry: the folder" [ "$(reg_value "$uninst_key" InstallLocation)" = "$win_dir" ]
  check "  the installed velmora-cal.exe --version" \
    [ "$(wine "$dir/velmora-cal.exe" --version 2>/dev/null | tr -d '\r')" = "velmora-cal $version" ]
  check "the installed Velmora.exe starts and shows its window" start "$dir/Velmora.exe"
  uninstall
  check "the silent uninstaller ends the running program with 0" ends_with_0
  check "  and leaves nothing: folder, shortcut, uninstall entry" poll 30 nothing_left
  check "  nor a Startup shortcut or Run value" no_autostart
}
for LC_ALL in zh_CN.UTF-8 en_US.UTF-8; do
  export LC_ALL
  plain_install
done
unset LC_ALL

# --- /AUTOSTART, an upgrade over a running copy, and the uninstaller ----------
check "the silent installer with /AUTOSTART ends with 0" install /AUTOSTART
check "  a Startup shortcut starts the installed program minimised" starts_minimised
check "  no Run value" no_run_value
check "the installed program starts" start "$dir/Velmora.exe"
check "installing again, over the running program, ends with 0" install
check "  the running program was ended with 0" ends_with_0
check "  the files are in place" installed
check "  the Startup shortcut is kept (the earlier choice)" starts_minimised
uninstall
check "the silent uninstaller leaves nothing: folder, shortcut, uninstall entry" poll 30 nothing_left
check "  and removes the Startup shortcut; no Run value" no_autostart

# --- an upgrade over an earlier version's Run value -----------------------------
# The state such a version leaves: its files and entry, and, with the choice
# on, the Run value; an upgrade keeps the choice in the Startup shortcut.
check "an earlier version with start with Windows on" eval 'install && write_old_run_value'
check "  the silent upgrade ends with 0" install
check "  moves the choice to a Startup shortcut that starts the program minimised" starts_minimised
check "  and removes the Run value" no_run_value
uninstall
check "  the silent uninstaller leaves nothing" eval 'poll 30 nothing_left && no_autostart'
check "an earlier version with start with Windows off" eval 'install && no_autostart'
check "  the silent upgrade ends with 0" install
check "  keeps it off: no Startup shortcut, no Run value" no_autostart
uninstall
check "  the silent uninstaller leaves nothing" poll 30 nothing_left

echo "$failures failed"
[ "$failures" -eq 0 ]
