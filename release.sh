#!/usr/bin/env bash
# Builds the release into dist/, in a Windows build tree of its own
# (build/dist) made afresh, so that nothing of an earlier build gets in:
#   dist/Velmora-VERSION-win64.zip   Velmora.exe, velmora-cal.exe, README.txt, LICENSE.txt
#   dist/Velmora-VERSION-setup.exe   the installer (per user, no administrator rights)
#   dist/SHA256SUMS                  the SHA-256 sums of the two (sha256sum -c reads it)
# VERSION is the one in CMakeLists.txt. The files are reproducible: the same
# commit gives the same bytes in any folder. Their time is SOURCE_DATE_EPOCH
# when it is set, else the time of the last commit. The release tests run in
# ./test.sh. Installs what is missing (apt-get).
set -euo pipefail
cd "$(dirname "$0")"
source tools/common.sh

ensure_packages cmake make mingw-w64 googletest nsis python3
if [ -n "$(git status --porcelain 2>/dev/null)" ]; then
  echo "== note: the working tree has changes that are not committed; this release is not the commit's"
fi
tree=$BUILD/dist
rm -rf "$tree" dist
cmake -S . -B "$tree" -DCMAKE_BUILD_TYPE=Release -DVELMORA_WERROR=ON \
  -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64.cmake" >/dev/null
cmake --build "$tree" -j "$JOBS" --target checksums
mkdir -p dist
cp "$tree"/dist/Velmora-*-win64.zip "$tree"/dist/Velmora-*-setup.exe "$tree"/dist/SHA256SUMS dist/
echo "== release (SOURCE_DATE_EPOCH $(cat "$tree"/installer/source-date-epoch)):"
ls -l dist
cat dist/SHA256SUMS
