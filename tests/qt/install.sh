#!/usr/bin/env bash
# cmake --install of the Linux program into a scratch prefix: the programs, a
# .desktop file that desktop-file-validate accepts (with its categories, a
# Chinese name and start-up notification), the icon in the hicolor theme, the
# AppStream metainfo, the manual pages and the completion of velmora-cal.
# Usage: install.sh BUILD_DIR
set -u
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
source "$(dirname "$0")/../polling.sh"
desktop=$prefix/share/applications/velmora.desktop

check "cmake --install" cmake --install "$build" --prefix "$prefix"
check "the program" test -x "$prefix/bin/velmora"
check "velmora-cal" test -x "$prefix/bin/velmora-cal"
check "the AppStream metainfo" test -s "$prefix/share/metainfo/example.velmora.Velmora.metainfo.xml"
check "the .desktop file validates" desktop-file-validate "$desktop"
check "  starts the program" grep -qx 'Exec=velmora' "$desktop"
check "  in Office and Calendar" grep -qx 'Categories=Office;Calendar;' "$desktop"
check "  with a Chinese name" grep -q '^Name\[zh_CN\]=.*万年历' "$desktop"
# Start-up notification: the desktop then hands the program an activation
# token, with which a second start brings the running window to the front
# under Wayland.
check "  with start-up notification" grep -qx 'StartupNotify=true' "$desktop"
for size in 16x16 24x24 32x32 48x48 256x256 scalable; do
  check "the icon at $size" test -s "$prefix/share/icons/hicolor/$size/apps/velmora.svg"
done
for page in velmora velmora-cal; do
  check "the manual page $page(1)" test -s "$prefix/share/man/man1/$page.1"
done
check "the bash completion of velmora-cal" test -s "$prefix/share/bash-completion/completions/velmora-cal"
echo "install size: $(du -sk "$prefix" | cut -f1) KiB"
[ "$failures" -eq 0 ]
