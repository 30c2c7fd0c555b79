# Shared by the shell tests under Wine (sourced): polling with a time limit,
# one line per check, probe.exe, and starting and ending Velmora.exe. The
# caller sets probe_exe, failures=0 and pid=.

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

not() { ! "$@"; }
state_has() { probe state | grep -q -- "$1"; }

# start EXE: starts Velmora.exe (its pid in pid) and waits for its window.
start() {
  wine "$1" >/dev/null 2>&1 &
  pid=$!
  poll 30 state_has shown=1
}
# Waits for the program started last to end; its exit code must be 0.
ends_with_0() {
  poll 20 not kill -0 "$pid" || return 1
  wait "$pid"
}
