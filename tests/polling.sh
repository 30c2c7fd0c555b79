# Shared by the shell tests (sourced): polling with a time limit and one line
# per check. The caller sets failures=0.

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
