#!/usr/bin/env bash
# Builds the release into dist/, in a Windows build tree of its own
# (build/dist) made afresh, so that nothing of an earlier build gets in:
#   dist/Velmora-VERSION-win64.zip   Velmora.exe, velmora-cal.exe, README.txt, LICENSE.txt
#   dist/Velmora-VERSION-setup.exe   the installer (per user, no administrator rights)
# VERSION is the one in CMakeLists.txt. The release tests run in ./test.sh.
# Installs what is missing (apt-get).
set -euo pipefail
cd "$(dirname "$0")"
source tools/common.sh

ensure_packages cmake make mingw-w64 googletest nsis
tree=$BUILD/dist
rm -rf "$tree" dist
cmake -S . -B "$tree" -DCMAKE_BUILD_TYPE=Release -DVELMORA_WERROR=ON \
  -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64.cmake" >/dev/null
cmake --build "$tree" -j "$JOBS" --target zip installer
mkdir -p dist
cp "$tree"/dist/Velmora-*-win64.zip "$tree"/dist/Velmora-*-setup.exe dist/
echo "== release:"
ls -l dist
