#!/usr/bin/env bash
# cmake --install of velmora-cal (component "cli") into a scratch prefix: the
# program runs from there, its manual page is found by man in the prefix, and
# bash-completion's folder holds the completion, named after the program.
#   install.sh BUILD_DIR
set -u
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
source "$(dirname "$0")/../polling.sh"
export LC_ALL=C.UTF-8

check "cmake --install --component cli" cmake --install "$build" --component cli --prefix "$prefix"
runs() { "$prefix/bin/velmora-cal" --version | grep -q '^velmora-cal '; }
check "bin/velmora-cal runs" runs
page_found() { MANPATH="$prefix/share/man" man -w velmora-cal | grep -qx "$prefix/share/man/man1/velmora-cal.1"; }
check "share/man/man1/velmora-cal.1, found by man" page_found
completes() {
  bash --norc --noprofile -c 'source "$1"; COMP_WORDS=(velmora-cal --acc); COMP_CWORD=1; _velmora_cal; [ "${COMPREPLY[*]}" = --accuracy ]' \
    _ "$prefix/share/bash-completion/completions/velmora-cal"
}
check "share/bash-completion/completions/velmora-cal completes" completes
[ "$failures" -eq 0 ]
