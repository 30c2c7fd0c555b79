#!/usr/bin/env bash
# The Debian package, checked as Debian checks a package, then installed as a
# user installs it:
#   its control fields, its files and their time (SOURCE_DATE_EPOCH);
#   lintian finds no error and no warning (the info tags kept are below); the
#   .desktop file and the AppStream metainfo pass their validators;
#   "apt-get install ./velmora_VERSION_ARCH.deb" on this machine puts the
#   programs in /usr/bin, and the menu entry, the icon, the manual pages and
#   the completion where the desktop, man and bash look for them
#   (velmora-cal runs from there); "apt-get remove velmora"
#   leaves none of its files behind.
# Skips (77) with the reason where dpkg-deb or lintian is missing; installs
# only as root and only where no velmora package is installed already.
# Usage: deb.sh DEB VERSION EPOCH VELMORA_CAL
set -u
deb=$1 version=$2 epoch=$3 cal=$4
failures=0
source "$(dirname "$0")/../polling.sh"

for tool in dpkg-deb lintian appstreamcli desktop-file-validate; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool not found (Debian packages dpkg, lintian, appstream, desktop-file-utils)"
    exit 77
  fi
done
work=$(mktemp -d)
installed=
cleanup() {
  [ -n "$installed" ] && apt-get -o DPkg::Lock::Timeout=120 remove -y -qq velmora >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT

# --- the package as a file -----------------------------------------------------
field() { dpkg-deb -f "$deb" "$1"; }
check "Package: velmora" [ "$(field Package)" = velmora ]
check "Version: $version" [ "$(field Version)" = "$version" ]
check "Architecture: $(dpkg --print-architecture)" [ "$(field Architecture)" = "$(dpkg --print-architecture)" ]
depends=$(field Depends)
echo "      Depends: $depends"
names=$(sed -e 's/ *([^)]*)//g' -e 's/, */\n/g' <<<"$depends")
for lib in libc6 libstdc++6 libqt6core6 libqt6widgets6; do
  check "  computed from the programs: $lib" grep -qxF "$lib" <<<"$names"
done
check "  and nothing of the build (sanitizers, test libraries)" not grep -Eq 'asan|ubsan|gtest|libqt6test' <<<"$depends"

dpkg-deb -x "$deb" "$work/root"
files=$(cd "$work/root" && find . -type f -o -type l | sed 's|^\.||' | sort)
expected="/usr/bin/velmora
/usr/bin/velmora-cal
/usr/share/applications/velmora.desktop
/usr/share/bash-completion/completions/velmora-cal
/usr/share/doc/velmora/changelog.gz
/usr/share/doc/velmora/copyright
/usr/share/icons/hicolor/16x16/apps/velmora.svg
/usr/share/icons/hicolor/24x24/apps/velmora.svg
/usr/share/icons/hicolor/256x256/apps/velmora.svg
/usr/share/icons/hicolor/32x32/apps/velmora.svg
/usr/share/icons/hicolor/48x48/apps/velmora.svg
/usr/share/icons/hicolor/scalable/apps/velmora.svg
/usr/share/man/man1/velmora-cal.1.gz
/usr/share/man/man1/velmora.1.gz
/usr/share/metainfo/example.velmora.Velmora.metainfo.xml"
check "its files, exactly" [ "$files" = "$expected" ]
[ "$files" = "$expected" ] || diff <(echo "$expected") <(echo "$files") | sed 's/^/      /'
stamp=$(date -u -d "@$epoch" '+%Y-%m-%d %H:%M:%S')
times=$(dpkg-deb --fsys-tarfile "$deb" | tar -tv --full-time | awk '{print $4" "$5}' | sort -u)
check "  every file and folder has the time $stamp (UTC)" [ "$times" = "$stamp" ]
check "  the programs are stripped" not bash -c "file '$work/root/usr/bin/velmora' '$work/root/usr/bin/velmora-cal' | grep -q 'not stripped'"
check "  the licence, as Debian's copyright file" grep -q '^License: Expat' "$work/root/usr/share/doc/velmora/copyright"
check "  the changelog names this version" bash -c "zcat '$work/root/usr/share/doc/velmora/changelog.gz' | head -1 | grep -qF 'velmora ($version)'"

# --- checked as Debian checks it -------------------------------------------------
# Warnings kept: none. Info tags (lintian -I) that stay: the programs are
# built with the project's flags, not with Debian's hardening flags
# (hardening-no-bindnow, hardening-no-fortify-functions).
lint=$(lintian --fail-on none "$deb" 2>/dev/null)
[ -n "$lint" ] && echo "$lint" | sed 's/^/      /'
check "lintian: no error" not grep -q '^E:' <<<"$lint"
check "lintian: no warning" not grep -q '^W:' <<<"$lint"
desktop=$work/root/usr/share/applications/velmora.desktop
metainfo=$work/root/usr/share/metainfo/example.velmora.Velmora.metainfo.xml
# A validator's output is shown when it fails.
validate() { local out; out=$("$@" 2>&1) || { echo "$out" | sed 's/^/      /'; return 1; }; }
check "desktop-file-validate accepts the .desktop file" validate desktop-file-validate "$desktop"
check "appstreamcli validate accepts the metainfo" validate appstreamcli validate --no-net "$metainfo"
# The metainfo: English and Chinese name and summary, a screenshot with a
# caption, the licence, this release with its date.
meta() {
  /usr/bin/python3 - "$metainfo" "$1" <<'PY'
import sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
lang = "{http://www.w3.org/XML/1998/namespace}lang"
for e in root.iter() if sys.argv[2] != "release" else []:
    key = e.tag + ("@" + e.get(lang) if e.get(lang) else "")
    if key == sys.argv[2]:
        print((e.text or "").strip())
rel = root.find("releases/release")
if sys.argv[2] == "release":
    print(rel.get("version"), rel.get("date"))
PY
}
check "  name: Velmora" [ "$(meta name)" = Velmora ]
check "  Chinese name" grep -q '万年历' <<<"$(meta name@zh-CN)"
check "  summary" [ -n "$(meta summary)" ]
check "  Chinese summary" grep -q '农历' <<<"$(meta summary@zh-CN)"
check "  a screenshot's caption" [ -n "$(meta caption)" ]
check "  licence MIT" [ "$(meta project_license)" = MIT ]
check "  the release $version of $(date -u -d "@$epoch" +%F)" \
  [ "$(meta release)" = "$version $(date -u -d "@$epoch" +%F)" ]

# --- installed on this machine, run, removed -------------------------------------
if [ "$(id -u)" -ne 0 ]; then
  echo "($failures failed so far) SKIP the installation: it needs root"
  [ "$failures" -eq 0 ] && exit 77 || exit 1
fi
installed_now() { dpkg-query -W -f='${Status}' velmora 2>/dev/null | grep -q 'ok installed'; }
if installed_now; then
  echo "($failures failed so far) SKIP the installation: a velmora package is installed on this machine already"
  [ "$failures" -eq 0 ] && exit 77 || exit 1
fi
apt_get() { apt-get -o DPkg::Lock::Timeout=120 "$@"; }
apt_get install -y -qq --no-install-recommends "$(realpath "$deb")" >"$work/apt.log" 2>&1
check "apt-get install ./$(basename "$deb")" installed_now
installed_now && installed=1 || sed 's/^/      /' "$work/apt.log"
check "/usr/bin/velmora" test -x /usr/bin/velmora
check "velmora-cal --version from /usr/bin" [ "$(/usr/bin/velmora-cal --version)" = "velmora-cal $version" ]
check "velmora-cal 2 2004 from /usr/bin: the page of the build" \
  [ "$(/usr/bin/velmora-cal 2 2004)" = "$("$cal" 2 2004)" ]
check "  with the heading 公元二○○四年二月 and 立春 on the 4th" \
  bash -c "/usr/bin/velmora-cal 2 2004 | grep -q '公元二○○四年二月' && /usr/bin/velmora-cal 2 2004 | grep -q ' 4 \[立春\]'"
check "the menu entry: /usr/share/applications/velmora.desktop" test -f /usr/share/applications/velmora.desktop
check "  it starts velmora, found on PATH in /usr/bin" [ "$(command -v velmora)" = /usr/bin/velmora ]
for size in 48x48 scalable; do
  check "the icon in the hicolor theme at $size" test -s "/usr/share/icons/hicolor/$size/apps/velmora.svg"
done
check "man velmora-cal finds its manual page" [ "$(man -w velmora-cal 2>/dev/null)" = /usr/share/man/man1/velmora-cal.1.gz ]
check "man velmora finds its manual page" [ "$(man -w velmora 2>/dev/null)" = /usr/share/man/man1/velmora.1.gz ]
# bash-completion loads a command's completion from this folder on first use.
check "the completion where bash-completion loads it from" \
  bash -c "source /usr/share/bash-completion/completions/velmora-cal && complete -p velmora-cal"
check "the metainfo where software centres read it" test -s /usr/share/metainfo/example.velmora.Velmora.metainfo.xml
package_files=$(dpkg-query -L velmora 2>/dev/null)
check "dpkg lists the package's files" grep -qx /usr/bin/velmora-cal <<<"$package_files"

apt_get remove -y -qq velmora >"$work/apt.log" 2>&1 || sed 's/^/      /' "$work/apt.log"
check "apt-get remove velmora: it is no longer installed" not installed_now
installed_now || installed=
left=$(for f in $files /usr/share/doc/velmora; do [ -e "$f" ] && echo "$f"; done)
check "  none of its files is left" [ -z "$left" ]
[ -z "$left" ] || echo "$left" | sed 's/^/      left: /'

echo "$failures failed"
[ "$failures" -eq 0 ]
