#!/usr/bin/env bash
# Ctrl+C during an experiment stops it cleanly: the summary and the CSV cover what was done.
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

rows=$(($(wc -l <"$folder/runs.csv") - 1))
echo "exit status $status, $rows rows"
cat "$folder/err.txt"
[[ $status -eq 130 ]] || { echo "expected exit status 130"; exit 1; }
grep -q "Stopped by Ctrl+C" "$folder/err.txt" || { echo "no word of the stop"; exit 1; }
grep -q "^  119 " "$folder/out.txt" || { echo "no summary row"; exit 1; }
[[ $rows -gt 0 && $rows -lt 1000000 ]] || { echo "expected some rows, not all"; exit 1; }
grep -q "^  119 *$rows " "$folder/out.txt" || { echo "summary and CSV disagree"; exit 1; }
