#!/usr/bin/env bash
# The release is reproducible: the source, copied to another folder and built
# there in a tree of its own (the release's targets only, with the same build
# type, options and SOURCE_DATE_EPOCH, and without a compiler cache), gives
# release files with the same bytes as this tree's:
#   windows  the zip and the installer (mingw-w64)
#   linux    the Debian package
# Usage: reproducible.sh SOURCE EPOCH BUILD_TYPE WERROR windows|linux FILE...
set -u
src=$1 epoch=$2 type=$3 werror=$4 kind=$5
shift 5
failures=0
work=$(mktemp -d "${TMPDIR:-/tmp}/velmora-rebuild.XXXXXX")
trap 'rm -rf "$work"' EXIT
copy=$work/another/folder/velmora

source "$(dirname "$0")/../polling.sh"

# The source as it is now: the tracked files and the new ones git does not ignore.
mkdir -p "$copy"
if ! git -C "$src" ls-files -z --cached --others --exclude-standard |
     (cd "$src" && tar --null --ignore-failed-read -T - -cf - 2>/dev/null) | tar -xf - -C "$copy"; then
  echo "FAIL  copying the source (needs a git checkout)"; exit 1
fi

case $kind in
  windows) options=(-DCMAKE_TOOLCHAIN_FILE="$copy/cmake/mingw-w64.cmake"); targets=(zip installer) ;;
  linux) options=(-DVELMORA_QT=ON); targets=(deb) ;;
  *) echo "FAIL  unknown kind of release: $kind"; exit 1 ;;
esac
log=$work/build.log
export CCACHE_DISABLE=1
if ! { cmake -S "$copy" -B "$work/build" -DCMAKE_BUILD_TYPE="$type" -DVELMORA_WERROR="$werror" \
         "${options[@]}" -DVELMORA_SOURCE_DATE_EPOCH="$epoch" &&
       cmake --build "$work/build" -j "$(nproc)" --target "${targets[@]}"; } >"$log" 2>&1; then
  tail -40 "$log"
  echo "FAIL  the second build"; exit 1
fi

same() {
  local a=$1 b=$2
  sha256sum "$a" "$b" | sed 's/^/      /'
  cmp "$a" "$b" || cmp -l "$a" "$b" 2>/dev/null | head -8 | sed 's/^/      differs at /'
  cmp -s "$a" "$b"
}
for f in "$@"; do
  check "$(basename "$f"): the same bytes from another folder" same "$f" "$work/build/dist/$(basename "$f")"
done

echo "$failures failed"
[ "$failures" -eq 0 ]
