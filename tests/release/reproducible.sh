#!/usr/bin/env bash
# The release is reproducible: the source, copied to another folder and built
# there in a tree of its own (the release's targets only, with the same build
# type, options and SOURCE_DATE_EPOCH), gives a zip and an installer with the
# same bytes as this tree's.
# Usage: reproducible.sh SOURCE EPOCH BUILD_TYPE WERROR ZIP SETUP
set -u
src=$1 epoch=$2 type=$3 werror=$4 zip=$5 setup=$6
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

log=$work/build.log
if ! { cmake -S "$copy" -B "$work/build" -DCMAKE_BUILD_TYPE="$type" -DVELMORA_WERROR="$werror" \
         -DCMAKE_TOOLCHAIN_FILE="$copy/cmake/mingw-w64.cmake" -DVELMORA_SOURCE_DATE_EPOCH="$epoch" &&
       cmake --build "$work/build" -j "$(nproc)" --target zip installer; } >"$log" 2>&1; then
  tail -40 "$log"
  echo "FAIL  the second build"; exit 1
fi

same() {
  local a=$1 b=$2
  sha256sum "$a" "$b" | sed 's/^/      /'
  cmp "$a" "$b" || cmp -l "$a" "$b" 2>/dev/null | head -8 | sed 's/^/      differs at /'
  cmp -s "$a" "$b"
}
for f in "$zip" "$setup"; do
  check "$(basename "$f"): the same bytes from another folder" same "$f" "$work/build/dist/$(basename "$f")"
done

echo "$failures failed"
[ "$failures" -eq 0 ]
