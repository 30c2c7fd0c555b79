#!/usr/bin/env bash
# Builds Velmora and shows the current month with velmora-cal in the terminal.
# Arguments are passed on to velmora-cal (e.g. ./run.sh 2 2004, ./run.sh --help).
# Installs what is missing (apt-get).
set -euo pipefail
cd "$(dirname "$0")"
source tools/common.sh

ensure_packages "${NATIVE_PACKAGES[@]}"
configure_and_build "$BUILD/release" -DCMAKE_BUILD_TYPE=Release >/dev/null
exec "$BUILD/release/velmora-cal" "$@"
