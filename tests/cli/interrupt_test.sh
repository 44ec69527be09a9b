#!/usr/bin/env bash
# Ctrl+C during an experiment stops it cleanly: the summary and the CSV cover what was done,
# and --resume goes on from that CSV to exactly the rows of a run never stopped.
set -euo pipefail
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
