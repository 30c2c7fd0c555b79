# Shared by the shell tests under Wine (sourced): polling with a time limit,
# one line per check, and probe.exe. The caller sets probe_exe and failures=0.

probe() { wine "$probe_exe" "$@" 2>/dev/null | tr -d '\r'; }

# poll SECONDS COMMAND...: runs the command until it succeeds or time is up.
poll() {
  local end=$((SECONDS + $1)); shift
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -ge $end ] && return 1
    sleep 0.1
  done
}

# check WHAT COMMAND...: prints "ok" or "FAIL" with WHAT and counts failures.
check() {
  local what=$1; shift
  if "$@"; then echo "ok    $what"; else echo "FAIL  $what"; failures=$((failures + 1)); fi
}
