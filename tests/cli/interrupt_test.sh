#!/usr/bin/env bash
# Ctrl+C during an experiment stops it cleanly: the summary and the CSV cover what was done,
# even while instances that take seconds are in progress, and --resume goes on from that CSV
# to exactly the rows of a run never stopped.
set -euo pipefail
# shellcheck source=tests/support/checks.sh
source "$(dirname "$0")/../support/checks.sh"
cli=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

"$cli" experiment --sizes 119 --trials 1000000 --max-swaps 32767 --jobs 2 --csv "$folder/runs.csv" \
  >"$folder/out.txt" 2>"$folder/err.txt" &
pid=$!
sleep 1
kill -INT "$pid"
status=0
wait "$pid" || status=$?

rows=$(($(wc -l <"$folder/runs.csv") - 2)) # the experiment's line and the header
echo "exit status $status, $rows rows"
cat "$folder/err.txt"
[[ $status -eq 130 ]] || { echo "expected exit status 130"; exit 1; }
grep -q "Stopped by Ctrl+C" "$folder/err.txt" || { echo "no word of the stop"; exit 1; }
grep -q "^  119 " "$folder/out.txt" || { echo "no summary row"; exit 1; }
[[ $rows -gt 0 && $rows -lt 1000000 ]] || { echo "expected some rows, not all"; exit 1; }
grep -q "^  119 *$rows " "$folder/out.txt" || { echo "summary and CSV disagree"; exit 1; }

# Ctrl+C while instances of n = 6000 are drawn and run (seconds each): the experiment ends
# within moments, leaving them undone, instead of finishing them first.
"$cli" experiment --sizes 6000 --trials 2 --jobs 2 --csv "$folder/large.csv" >/dev/null 2>"$folder/err.txt" &
pid=$!
handlingSignals "$pid"
sleep 0.5
kill -INT "$pid"
# 2 s at most; 6 s under the sanitizers, whose instrumented stores make filling the new
# tables with zeros (not interruptible, and a memset in an ordinary build) take seconds.
polls=40
[[ -n ${SANITIZED:-} ]] && polls=120
for _ in $(seq "$polls"); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
if kill -0 "$pid" 2>/dev/null; then
  kill -KILL "$pid"
  echo "the instances of n = 6000 were finished before the stop"
  exit 1
fi
status=0
wait "$pid" || status=$?
[[ $status -eq 130 ]] || { echo "n = 6000: expected exit status 130, not $status"; exit 1; }
[[ $(wc -l <"$folder/large.csv") -eq 2 ]] || { echo "n = 6000: expected no row"; exit 1; }
grep -q "Stopped by Ctrl+C: the figures below cover the 0 instances finished" "$folder/err.txt" ||
  { echo "n = 6000: no word of the stop"; exit 1; }

# Stop a smaller experiment, resume it, and compare with one run whole (but the seconds).
plan=(--sizes 60,150 --trials 800 --max-swaps 32767 --seed 4 --jobs 2)
"$cli" experiment "${plan[@]}" --csv "$folder/whole.csv" >/dev/null 2>&1
"$cli" experiment "${plan[@]}" --csv "$folder/stopped.csv" >/dev/null 2>&1 &
pid=$!
sleep 0.5
kill -TERM "$pid"
wait "$pid" || true
stopped=$(($(wc -l <"$folder/stopped.csv") - 2))
"$cli" experiment "${plan[@]}" --resume "$folder/stopped.csv" >"$folder/out.txt" 2>"$folder/err.txt"
echo "resumed after $stopped rows:"
cat "$folder/err.txt"
diff <(sed 's/,[^,]*$//' "$folder/whole.csv") <(sed 's/,[^,]*$//' "$folder/stopped.csv") ||
  { echo "the resumed CSV differs from the whole run's"; exit 1; }
grep -q "^  150 *800 " "$folder/out.txt" || { echo "the summary does not cover the whole experiment"; exit 1; }
