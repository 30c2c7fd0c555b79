#!/usr/bin/env bash
# velmora-cal's outputs keep their bytes: runs each command line of the digest
# file and compares the sha256 of its standard output (and exit code 0).
#   digests.sh VELMORA_CAL DIGEST_FILE
set -uo pipefail
cal=$1
failures=0
while read -r digest line; do
  case "$digest" in ''|'#'*) continue ;; esac
  read -r -a args <<<"$line"
  got=$("$cal" "${args[@]}" | sha256sum | cut -c1-64)
  code=${PIPESTATUS[0]}
  if [ "$code" -eq 0 ] && [ "$got" = "$digest" ]; then
    echo "ok    $line"
  else
    echo "FAIL  $line: exit $code, sha256 $got, expected $digest"
    failures=$((failures + 1))
  fi
done <"$2"
[ $failures -eq 0 ] && echo "all outputs as recorded"
exit $((failures > 0))
