# Sourced by the shell tests. check DESCRIPTION COMMAND... runs the command and prints
# "ok: DESCRIPTION" or "FAIL: DESCRIPTION", counting the failures in $failures.
failures=0
check() {
  local what=$1
  shift
  if "$@"; then echo "ok: $what"; else echo "FAIL: $what"; failures=$((failures + 1)); fi
}
# inTemporaryFolder makes a temporary folder the working one and removes it at the end,
# whatever permissions a test left in it.
inTemporaryFolder() {
  folder=$(mktemp -d)
  trap 'chmod -R u+w "$folder"; rm -rf "$folder"' EXIT
  cd "$folder" || exit 1
}
# handlingSignals PID waits (at most 60 s) until the process handles SIGHUP, SIGINT and SIGTERM
# itself (their bits in SigCgt), as the console's commands do once their work has begun: a
# signal sent earlier would end it outright, or be ignored by a job started with & in a script.
handlingSignals() {
  local caught
  for _ in $(seq 6000); do
    caught=$(awk '/^SigCgt/ { print $2 }' "/proc/$1/status" 2>/dev/null) || return 1
    [[ -n $caught ]] && (((0x$caught & 0x4003) == 0x4003)) && return 0
    sleep 0.01
  done
  return 1
}
# finish prints the count of failures and ends with the test's status.
finish() {
  echo "$failures failed"
  [[ $failures -eq 0 ]]
}
