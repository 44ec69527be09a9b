#!/usr/bin/env bash
# experiment --cap with the real program: the cap in the CSV's first line, the summary and
# its JSON marking the figures that capped counts enter, the theory beside the uniform model
# only, analyse's JSON fields, and CSVs written before the newer columns (a fixture from the
# earlier layout) resumed and merged in their own layout.
set -uo pipefail
# shellcheck source=tests/support/checks.sh
source "$(dirname "$0")/../support/checks.sh"
cli=$(realpath "$1")
fixtures=$(realpath "$2")
inTemporaryFolder

# The value of CSV column $2 in every row of file $1, one a line.
column() { awk -F, -v name="$2" 'NR == 2 { for (i = 1; i <= NF; i++) if ($i == name) c = i } NR > 2 { print $c }' "$1"; }
# The rows of a CSV without their last column (the seconds, the one figure that differs).
withoutTime() { tail -n +3 "$1" | sed 's/,[^,]*$//'; }

# A cap that most counts reach: the summary says how many, and the JSON agrees with the CSV.
"$cli" experiment --sizes 40 --trials 4 --seed 2 --lattice --cap 3 --jobs 1 --csv capped.csv \
  --summary-json capped.json >out.txt 2>err.txt
check "--cap: status 0" test $? -eq 0
check "--cap: in the CSV's first line" grep -q -- "--lattice --cap 3$" <(head -1 capped.csv)
capped=$(column capped.csv stable_complete | grep -c '^0$')
check "--cap: some counts stopped at the cap" test "$capped" -gt 0
check "--cap: no count beyond it" test "$(column capped.csv stable_matchings | sort -n | tail -1)" -le 3
check "--cap: the summary says $capped of 4 capped" grep -q "≥ [0-9.]*, $capped of 4 capped" out.txt
check "--cap: the JSON counts them" grep -q "\"capped_stable_matchings\": $capped," capped.json
check "--cap: the JSON marks the mean a lower bound" grep -q '"lower_bound": true' capped.json
check "--cap: the JSON keeps the command" grep -q -- '"command": "stablematch-cli experiment .* --lattice --cap 3"' capped.json

# Without a cap reached nothing is marked; uniform n = 5 shows the exact expectation.
"$cli" experiment --sizes 5 --trials 20 --seed 2 --lattice --jobs 1 --summary-json whole.json >out.txt 2>err.txt
check "uncapped: nothing marked" bash -c '! grep -q "capped" out.txt'
check "uncapped: exact E at n = 5" grep -q "1.7005" out.txt
check "uncapped: JSON has the exact expectation" grep -q '"exact_expected_stable_matchings": 1.70051626847' whole.json
check "uncapped: no interval below 0" bash -c '! grep -q "\[-" out.txt && ! grep -q "\"low\": -" whole.json'

# Another model: no theory beside it.
"$cli" experiment --model mallows:0.5 --sizes 5 --trials 5 --lattice --jobs 1 --summary-json mallows.json >out.txt 2>&1
check "mallows: no n H(n) nor n ln n / e" bash -c '! grep -q "n H(n)\|n ln n" out.txt'
check "mallows: the JSON's theory is null" grep -q '"n_h_n": null' mallows.json

# Refusals of the command line: status 2 and the reason.
while IFS='|' read -r name options message; do
  # shellcheck disable=SC2086
  "$cli" experiment --sizes 5 --trials 2 $options >out.txt 2>err.txt
  status=$?
  check "$name: status 2" test "$status" -eq 2
  check "$name: said so" grep -qF -- "$message" err.txt
done <<'TABLE'
cap of 0|--lattice --cap 0|--cap must be a whole number of 1 or more, not '0'.
cap without lattice|--cap 50|--cap stops the count of stable matchings that --lattice asks for
TABLE

# analyse: the rotation count and the proposals in all, in the JSON, its help and the report.
"$cli" analyse --file "$fixtures/cycling_8.txt" --json >analyse.json
check "analyse --json: rotations" grep -q '"rotations": 3' analyse.json
check "analyse --json: proposals" grep -q '"proposals": 13' analyse.json # the men's rank sum
"$cli" analyse --help >help.txt
check "analyse --help lists the JSON fields" grep -q "accepted_proposals, proposals" help.txt
"$cli" analyse --file "$fixtures/cycling_8.txt" >report.txt
check "analyse: proposals in all in the report" grep -q "accepted proposals of 13 in all" report.txt

# A CSV written before the newer columns, cut after four rows, is resumed in its own layout.
first="$fixtures/experiment_first_layout.csv"
head -6 "$first" >old.csv
"$cli" experiment --sizes 4,6 --trials 3 --seed 5 --lattice --jobs 1 --resume old.csv >out.txt 2>err.txt
check "resume of the first layout: status 0" test $? -eq 0
check "resume of the first layout: said so" grep -q "4 of 6 instances were done" err.txt
check "resume of the first layout: its header kept" cmp -s <(sed -n 2p old.csv) <(sed -n 2p "$first")
check "resume of the first layout: the rows the earlier version wrote" cmp -s <(withoutTime old.csv) <(withoutTime "$first")

# The same experiment now: every column the first layout has holds the same figures.
"$cli" experiment --sizes 4,6 --trials 3 --seed 5 --lattice --jobs 1 --csv new.csv >/dev/null 2>&1
check "current layout: model_parameter beside model" grep -q "^model,model_parameter,n," <(sed -n 2p new.csv)
same=1
for name in $(sed -n 2p "$first" | tr ',' ' '); do
  [[ $name == seconds ]] && continue
  cmp -s <(column new.csv "$name") <(column "$first" "$name") || { same=0; echo "differs: $name"; }
done
check "current layout: the earlier columns agree" test "$same" -eq 1
check "current layout: a stable swap matching is at distance 0" \
  test "$(paste -d, <(column new.csv blocking_pairs) <(column new.csv nearest_stable_distance) | grep -c '^0,[^0]')" -eq 0

# A part of the first layout merged with one of the current layout, in either order, without
# --lattice: the current layout, the older rows with model_parameter made from their model and
# the optima's columns empty, as without --lattice they always are: the single run's CSV.
"$cli" experiment --model mallows:0.5 --sizes 5 --trials 4 --seed 3 --jobs 1 --shard 2/2 --csv part2.csv >/dev/null 2>&1
"$cli" experiment --model mallows:0.5 --sizes 5 --trials 4 --seed 3 --jobs 1 --csv single.csv >/dev/null 2>&1
for order in "$fixtures/experiment_first_layout_shard1.csv part2.csv" "part2.csv $fixtures/experiment_first_layout_shard1.csv"; do
  name="merge across layouts, $([[ $order == part2* ]] && echo "current part first" || echo "older part first")"
  # shellcheck disable=SC2086
  "$cli" experiment merge $order --csv merged.csv >out.txt 2>err.txt
  check "$name: status 0" test $? -eq 0
  check "$name: the current layout's header" cmp -s <(head -2 merged.csv) <(head -2 single.csv)
  check "$name: the single run's rows" cmp -s <(withoutTime merged.csv) <(withoutTime single.csv)
done

# With --lattice the older rows lack the stable optima: the mix is refused, in either order,
# naming the older part and the command that writes it again, and nothing is written. (The
# older parts are the first layout fixture's two shards: its rows at even and at odd places.)
for k in 1 2; do
  { sed -n 1p "$first" | sed "s|\$| --shard $k/2|"; sed -n 2p "$first"; awk -v k="$k" 'NR > 2 && NR % 2 == k % 2' "$first"; } >"old$k.csv"
done
"$cli" experiment --sizes 4,6 --trials 3 --seed 5 --lattice --jobs 1 --shard 2/2 --csv new2.csv >/dev/null 2>&1
for order in "old1.csv new2.csv" "new2.csv old1.csv"; do
  name="merge across layouts with --lattice, $order"
  # shellcheck disable=SC2086
  "$cli" experiment merge $order --csv lattice-merged.csv >out.txt 2>err.txt
  check "$name: status 1" test $? -eq 1
  check "$name: said why" grep -qF "old1.csv has the columns of an earlier stablematch-cli, without the stable optima's (wo_men to nearest_stable_distance) that new2.csv has" err.txt
  check "$name: said how to go on" grep -qxF "  stablematch-cli experiment --model uniform --sizes 4,6 --trials 3 --max-swaps 100 --seed 5 --lattice --shard 1/2 --csv NEW.csv" err.txt
  check "$name: nothing written" test ! -e lattice-merged.csv
done
# Run again as the message says, the part merges with the newer one into the single run's CSV.
"$cli" experiment --model uniform --sizes 4,6 --trials 3 --max-swaps 100 --seed 5 --lattice --shard 1/2 --csv new1.csv >/dev/null 2>&1
"$cli" experiment merge new1.csv new2.csv --csv lattice-merged.csv >/dev/null 2>&1
check "merge across layouts with --lattice: the part run again merges" test $? -eq 0
check "merge across layouts with --lattice: its older columns are the earlier version's" \
  cmp -s <(withoutTime old1.csv) <(tail -n +3 new1.csv | cut -d, -f1,3-28)
"$cli" experiment merge old1.csv old2.csv --csv old-merged.csv >/dev/null 2>&1
check "merge of the first layout's parts alone, with --lattice: status 0" test $? -eq 0
check "merge of the first layout's parts alone, with --lattice: the whole fixture, in its columns" \
  cmp -s <(withoutTime old-merged.csv) <(withoutTime "$first")

finish
