#!/usr/bin/env bash
# experiment --dynamics through the real program: the dynamics' columns in the header and the
# rows, their table in the summary, two shards merged into the single run's CSV, a run killed
# outright resumed to exactly the rows of a run never stopped, signals acted on at once while
# the dynamics run; and the CSVs written before
# --dynamics existed (tests/fixtures/experiment_before_dynamics, made by the program of that
# time) still merged and resumed, row for row.
set -uo pipefail
# shellcheck source=tests/support/checks.sh
source "$(dirname "$0")/../support/checks.sh"
cli=$(realpath "$1")
before=$(realpath "$2")
inTemporaryFolder
butSeconds() { sed 's/,[^,]*$//' "$1"; } # every column but the last, the processor time
sameRows() { cmp -s <(butSeconds "$1") <(butSeconds "$2"); }

plan=(experiment --sizes 8,20 --trials 10 --seed 7 --dynamics best-response,roth-vande-vate --max-steps 400)
"$cli" "${plan[@]}" --jobs 2 --csv whole.csv >out.txt 2>err.txt
check "a run with --dynamics: status 0" test $? -eq 0
check "its first line names the dynamics and their limit" grep -qx \
  "# stablematch-cli experiment --model uniform --sizes 8,20 --trials 10 --max-swaps 100 --seed 7 --dynamics best-response,roth-vande-vate --max-steps 400" \
  <(head -1 whole.csv)
header=$(sed -n 2p whole.csv)
check "the header has each dynamics' columns in the order given, the seconds last" test \
  "${header#*nearest_stable_distance,}" = \
  "best-response_steps,best-response_stable,best-response_place,best-response_blocking_pairs,best-response_singles,best-response_cost_men,best-response_cost_women,roth-vande-vate_steps,roth-vande-vate_stable,roth-vande-vate_place,roth-vande-vate_blocking_pairs,roth-vande-vate_singles,roth-vande-vate_cost_men,roth-vande-vate_cost_women,seconds"
check "every row has 52 columns" test "$(tail -n +3 whole.csv | awk -F, '{print NF}' | sort -u)" = 52
check "the summary has the dynamics' table" grep -q "^roth-vande-vate *20 " out.txt
check "the same run with one job gives the same rows" bash -c \
  "'$cli' ${plan[*]} --jobs 1 --csv one.csv >/dev/null 2>&1 && cmp -s <(sed 's/,[^,]*\$//' whole.csv) <(sed 's/,[^,]*\$//' one.csv)"

# Two shards merged: the single run's CSV.
for k in 1 2; do "$cli" "${plan[@]}" --jobs 1 --shard "$k/2" --csv "part$k.csv" >/dev/null 2>&1; done
"$cli" experiment merge part2.csv part1.csv --csv merged.csv >merged.txt 2>err.txt
check "merge of two shards with --dynamics: status 0" test $? -eq 0
check "merge of two shards: the single run's rows" sameRows whole.csv merged.csv
check "merge of two shards: the single run's first line and header" cmp -s <(head -2 whole.csv) <(head -2 merged.csv)
check "merge of two shards: the dynamics' table" grep -q "^best-response *8 " merged.txt
"$cli" experiment --sizes 8,20 --trials 10 --seed 7 --shard 2/2 --jobs 1 --csv plain2.csv >/dev/null 2>&1
"$cli" experiment merge part1.csv plain2.csv --csv mixed.csv >/dev/null 2>err.txt
check "a shard without the dynamics does not merge with one with them" grep -q "belong to different experiments" err.txt
check "and nothing is written" test ! -e mixed.csv

# A run killed outright, once it has written some rows, leaves them in its temporary file;
# --resume takes them and finishes with exactly the rows of the run never stopped.
long=(experiment --sizes 30 --trials 80 --seed 3 --dynamics random-swap,roth-vande-vate --max-steps 20000 --jobs 2)
"$cli" "${long[@]}" --csv long-whole.csv >/dev/null 2>&1
"$cli" "${long[@]}" --csv killed.csv >/dev/null 2>&1 &
pid=$!
for _ in $(seq 200); do
  leftover=$(ls .killed.csv.tmp* 2>/dev/null | head -1)
  [[ -n $leftover && $(wc -l <"$leftover") -ge 12 ]] && break
  sleep 0.05
done
kill -KILL "$pid"
wait "$pid" 2>/dev/null
carried=$(($(wc -l <"$leftover") - 2))
echo "killed with $carried rows in $leftover"
check "the killed run left no CSV, only its temporary file" test ! -e killed.csv -a -n "$leftover"
"$cli" "${long[@]}" --resume killed.csv >out.txt 2>err.txt
check "--resume after the kill: status 0" test $? -eq 0
check "--resume after the kill: took the rows of the temporary file" grep -q "taken from" err.txt
check "--resume after the kill: the rows of the run never stopped" sameRows long-whole.csv killed.csv
check "--resume after the kill: the dynamics' columns kept" cmp -s <(head -2 long-whole.csv) <(head -2 killed.csv)
check "--resume after the kill: the temporary file is removed" test ! -e "$leftover"
"$cli" experiment --sizes 30 --trials 80 --seed 3 --jobs 2 --resume killed.csv >/dev/null 2>err.txt
check "--resume without the dynamics of the file: refused" grep -q "belongs to another experiment" err.txt

# CSVs written before --dynamics (and before the stable optima's columns): merged and
# resumed in their own columns, row for row what that program wrote.
old=(experiment --sizes 5,7 --trials 3 --seed 3 --jobs 1)
"$cli" experiment merge "$before/part1.csv" "$before/part2.csv" --csv old-merged.csv >/dev/null 2>err.txt
check "parts written before --dynamics: merged" test $? -eq 0
check "parts written before --dynamics: the rows of that program's single run" sameRows "$before/whole.csv" old-merged.csv
check "parts written before --dynamics: its first line and header" cmp -s <(head -2 "$before/whole.csv") <(head -2 old-merged.csv)
head -4 "$before/part1.csv" >old-part.csv
"$cli" "${old[@]}" --shard 1/2 --resume old-part.csv >/dev/null 2>err.txt
check "a part written before --dynamics: resumed" grep -q "2 of 3 instances were done" err.txt
check "a part written before --dynamics: finished as it was begun" sameRows "$before/part1.csv" old-part.csv

# Ctrl+C while the dynamics of n = 300 run with no useful step limit: within moments the run
# ends, the rows finished (those of n = 5) are kept, the instances in progress are left undone
# and it says so; --resume then goes on, and a SIGTERM there acts as fast.
stopped=(experiment --sizes 5,300 --trials 4 --seed 7 --dynamics roth-vande-vate --max-steps 1000000000 --jobs 2)
for signal in INT TERM; do
  if [[ $signal == INT ]]; then
    "$cli" "${stopped[@]}" --csv stopped.csv >out.txt 2>err.txt &
  else
    "$cli" "${stopped[@]}" --resume stopped.csv >out.txt 2>err.txt &
  fi
  pid=$!
  handlingSignals "$pid"
  sleep 1
  kill -"$signal" "$pid"
  for _ in $(seq 60); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done # 3 s at most
  ended=yes
  kill -0 "$pid" 2>/dev/null && { ended=no; kill -KILL "$pid"; }
  wait "$pid"
  status=$?
  check "SIG$signal during the dynamics: ended within 3 s" test "$ended" = yes
  check "SIG$signal during the dynamics: status 128 + signal ($status)" test "$status" -eq "$((128 + $(kill -l "$signal")))"
  check "SIG$signal during the dynamics: the 4 rows of n = 5 kept" test "$(tail -n +3 stopped.csv | cut -d, -f3 | sort | uniq -c | tr -s ' ')" = " 4 5"
  check "SIG$signal during the dynamics: said so" \
    grep -q "Stopped by .*: the figures below cover the 4 instances finished, and stopped.csv holds their rows: --resume stopped.csv goes on from there. The instances in progress were left undone." err.txt
done
check "--resume after the stop: took the 4 rows" grep -q "Resuming stopped.csv: 4 of 8 instances were done." err.txt

# --start and --order: in the first line, so that shards and resumed files of another start or
# order are refused; in the lowest order each dynamics has its cycle's columns, and the
# summary counts the runs that cycled.
lowest=(experiment --sizes 6,9 --trials 12 --seed 5 --dynamics random-swap,roth-vande-vate --max-steps 400 --order lowest)
"$cli" "${lowest[@]}" --start women-optimal --jobs 1 --shard 1/2 --csv lowest1.csv >/dev/null 2>err.txt
check "--start women-optimal --order lowest: status 0" test $? -eq 0
check "--start and --order in the first line" grep -q -- "--max-steps 400 --start women-optimal --order lowest --shard 1/2$" \
  <(head -1 lowest1.csv)
check "from the women-optimal matching no dynamics makes a step" test \
  "$(tail -n +3 lowest1.csv | cut -d, -f38,48 | sort -u)" = "0,0"
"$cli" "${lowest[@]}" --jobs 1 --shard 2/2 --csv lowest2.csv >/dev/null 2>&1
"$cli" experiment merge lowest1.csv lowest2.csv --csv lowest-mixed.csv >/dev/null 2>err.txt
check "shards of different starts do not merge" grep -q "belong to different experiments" err.txt
"$cli" "${lowest[@]}" --jobs 1 --shard 2/2 --order random --resume lowest2.csv >/dev/null 2>err.txt
check "--resume in another order: refused" grep -q "belongs to another experiment" err.txt
"$cli" "${lowest[@]}" --jobs 2 --csv lowest.csv >out.txt 2>err.txt
check "every row of the lowest order has 37 + 2 x 10 + 1 columns" \
  test "$(tail -n +3 lowest.csv | awk -F, '{print NF}' | sort -u)" = 58
cycled=$(tail -n +3 lowest.csv | awk -F, '$3 == 9 && $55 == 1' | wc -l)
check "the summary's cycled runs are the CSV's ($cycled at n = 9)" grep -Eq "^roth-vande-vate +9 .* $cycled of 12\$" out.txt
"$cli" experiment --sizes 3 --dynamics random-swap --start "$before/../knuth_start.txt" >/dev/null 2>err.txt
check "a start from a matching file (Knuth's 3 x 3): status 2" test $? -eq 2
check "a start from a matching file: said why and what to use" grep -q "belongs to one instance.*analyse's --start" err.txt

"$cli" experiment --max-steps 50 >/dev/null 2>err.txt
check "--max-steps without --dynamics: status 2" test $? -eq 2
check "--max-steps without --dynamics: said so" grep -q -- "--max-steps limits the dynamics: give --dynamics too." err.txt

finish
