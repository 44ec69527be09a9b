#!/usr/bin/env bash
# The files an experiment and a merge read and write, as a careless or hostile user names
# them: two outputs that are one file, a merge onto its own part, folders that are missing or
# go away, folders and junk given as parts, and rows with impossible values or columns that
# disagree. Each is refused before any work with a message that names the thing, and no file
# the user had changes.
set -uo pipefail
# shellcheck source=tests/support/checks.sh
source "$(dirname "$0")/../support/checks.sh"
cli=$(realpath "$1")
inTemporaryFolder
small=(experiment --sizes 5,6 --trials 6 --jobs 2)
runsNothing() { ! grep -q "instances in" "$1"; } # the progress report's closing line
quietly() { "$@" >/dev/null 2>&1; }

# Two outputs that name one file, however spelled: refused before any instance, nothing written.
mkdir a && ln -s a linked
echo "mine" >a/h.svg && ln a/h.svg a/hard.svg
while IFS='|' read -r name csv plot; do
  echo "mine" >a/x.svg
  "$cli" "${small[@]}" --csv "$csv" --plot "$plot" >out.txt 2>err.txt
  status=$?
  check "one file twice, $name: status 1" test "$status" -eq 1
  check "one file twice, $name: said so" grep -q "name one file" err.txt
  check "one file twice, $name: no instance ran" runsNothing err.txt
  check "one file twice, $name: the file is untouched" test "$(cat "$csv")" = mine
done <<'TABLE'
same name|a/x.svg|a/x.svg
dots|a/x.svg|./a/../a/x.svg
link to the folder|a/x.svg|linked/x.svg
hard link|a/h.svg|a/hard.svg
TABLE
"$cli" "${small[@]}" --csv ./fresh.svg --plot fresh.svg >/dev/null 2>err.txt
check "one new file twice: refused" grep -q "name one file" err.txt
echo "mine" >a/s.json
"$cli" "${small[@]}" --csv a/s.json --summary-json linked/s.json >/dev/null 2>err.txt
check "CSV and JSON summary one file: refused" grep -q "name one file" err.txt
check "CSV and JSON summary one file: no instance ran" runsNothing err.txt
check "CSV and JSON summary one file: the file is untouched" test "$(cat a/s.json)" = mine

# Parts of a small experiment in three shards.
for k in 1 2 3; do "$cli" "${small[@]}" --shard "$k/3" --csv "p$k.csv" >/dev/null 2>&1; done
cp p1.csv p1.orig && ln p2.csv hard-p2.csv && mkdir sub
while IFS='|' read -r name output; do
  "$cli" experiment merge p1.csv p2.csv p3.csv --csv "$output" >out.txt 2>err.txt
  status=$?
  check "merge onto a part, $name: status 1" test "$status" -eq 1
  check "merge onto a part, $name: said so" grep -q "is the part" err.txt
  check "merge onto a part, $name: the parts are untouched" cmp -s p1.csv p1.orig
  check "merge onto a part, $name: the parts merge again" quietly "$cli" experiment merge p1.csv p2.csv p3.csv --csv m.csv
done <<'TABLE'
same name|p1.csv
dots|sub/../p1.csv
hard link|hard-p2.csv
TABLE

# Outputs whose folder cannot take them: found before the first instance.
while IFS='|' read -r name option file message; do
  "$cli" "${small[@]}" "$option" "$file" >out.txt 2>err.txt
  status=$?
  check "$name: status 1" test "$status" -eq 1
  check "$name: said so" grep -q "$message" err.txt
  check "$name: no instance ran" runsNothing err.txt
done <<'TABLE'
plot in a missing folder|--plot|missing/p.png|the folder does not exist
CSV in a missing folder|--csv|missing/r.csv|the folder does not exist
CSV under a file|--csv|p1.csv/r.csv|it is not a folder
JSON summary in a missing folder|--summary-json|missing/s.json|the folder does not exist
JSON summary that is a folder|--summary-json|sub|Is a directory
TABLE
if [[ $(id -u) != 0 ]]; then
  mkdir locked && chmod a-w locked
  "$cli" "${small[@]}" --plot locked/p.png >/dev/null 2>err.txt
  check "plot in a read-only folder: refused before any instance" runsNothing err.txt
fi

# Parts that are no experiment's CSV: refused at once, quoting a short, escaped excerpt.
truncate -s 1G sparse.csv
{ printf '# stablematch-cli experiment'; head -c 20000000 /dev/zero | tr '\0' x; echo; } >long-line.csv
printf '\033[2J\033]0;owned\007junk\n' >binary.csv
sed '3s/,[^,]*$/,2\r/' p2.csv >cr.csv
while IFS='|' read -r name part message; do
  timeout 20 "$cli" experiment merge p1.csv "$part" p3.csv --csv m2.csv >out.txt 2>err.txt
  status=$?
  check "$name as a part: status 1 ($status)" test "$status" -eq 1
  check "$name as a part: said so" grep -qF -- "$message" err.txt
  check "$name as a part: a short message ($(wc -c <err.txt) bytes)" test "$(wc -c <err.txt)" -lt 400
  check "$name as a part: no escape sequence printed" bash -c "! grep -q $'\033' err.txt"
  check "$name as a part: nothing written" test ! -e m2.csv
done <<'TABLE'
a folder|sub|sub is a folder, not an experiment's CSV
/dev/zero|/dev/zero|goes on past any line this stablematch-cli writes
a sparse file of 1 GB|sparse.csv|goes on past any line this stablematch-cli writes
a first line of 20 MB|long-line.csv|goes on past any line this stablematch-cli writes
binary junk|binary.csv|its first line, '\x1b[2J\x1b]0;owned\x07junk'
a carriage return in a row|cr.csv|found '2\r'
TABLE

# Rows with values no run can give: refused by merge and by --resume, naming line and column.
while IFS='|' read -r name line script message; do
  sed "${line}${script}" p2.csv >bad.csv
  "$cli" experiment merge p1.csv bad.csv p3.csv --csv m3.csv >/dev/null 2>err.txt
  check "$name: merge refuses it" grep -qF "bad.csv, line $line: column $message" err.txt
  cp bad.csv resumed.csv
  "$cli" "${small[@]}" --shard 2/3 --resume resumed.csv >/dev/null 2>err.txt
  check "$name: --resume refuses it" grep -qF "resumed.csv, line $line: column $message" err.txt
  check "$name: --resume leaves the file" cmp -s bad.csv resumed.csv
done <<'TABLE'
time of 1e308|3|s/,[^,]*$/,1e308/|seconds: expected a time in seconds from 0 to 1000000000, found '1e308'
negative swaps|4|s/^\([^,]*,[^,]*,[^,]*,[^,]*,[^,]*\),[^,]*,/\1,-7,/|swaps: expected a whole number from 0 to 100 (the swap limit), found '-7'
INT_MAX in a rank sum|3|s/^\(\([^,]*,\)\{15\}\)[^,]*,/\12147483647,/|swap_men: expected a whole number from
lattice columns without --lattice|3|s/,,,,,,,,,,,,,\([^,]*\)$/,1,1,20,,,,,,,,,,\1/|stable_matchings: expected an empty field, since the experiment has no --lattice
TABLE
# Rows whose columns each lie within their domain but disagree with each other (edited by
# hand, say): refused by merge and by --resume, naming the file, the line, the columns and why.
tampered=(experiment --sizes 8,119 --trials 30 --max-swaps 32767 --dynamics roth-vande-vate,best-response --max-steps 500 --jobs 2)
for k in 1 2; do "$cli" "${tampered[@]}" --shard "$k/2" --csv "t$k.csv" >/dev/null 2>&1; done
# t2.csv with column $2 set to $3 in its first row that meets the awk condition $1 (columns
# by name: $c["swaps"]), written to bad.csv; prints that row's line number.
spoil() {
  awk -F, -v OFS=, -v column="$2" -v value="$3" '
    NR == 2 { for (i = 1; i <= NF; i++) c[$i] = i }
    NR > 2 && !line && ('"$1"') { $c[column] = value; line = NR }
    { print >"bad.csv" }
    END { print line }' t2.csv
}
while IFS='|' read -r name condition column value columns why; do
  line=$(spoil "$condition" "$column" "$value")
  check "$name: t2.csv has such a row" test -n "$line"
  "$cli" experiment merge t1.csv bad.csv --csv m5.csv >/dev/null 2>err.txt
  check "$name: merge refuses it" grep -qF "bad.csv, line $line: columns $columns" err.txt
  check "$name: merge says why" grep -qF "disagree: $why." err.txt
  check "$name: merge writes nothing" test ! -e m5.csv
  cp bad.csv resumed.csv
  "$cli" "${tampered[@]}" --shard 2/2 --resume resumed.csv >/dev/null 2>err.txt
  check "$name: --resume refuses it" grep -qF "resumed.csv, line $line: columns $columns" err.txt
  check "$name: --resume leaves the file" cmp -s bad.csv resumed.csv
done <<'TABLE'
same_as_gs set to 1 on another stable matching|$c["blocking_pairs"] == 0 && $c["same_as_gs"] == 0|same_as_gs|1|same_as_gs (1), swap_men (|the swap method's matching is Gale–Shapley's, so it costs the same
blocking_pairs set to 0 on swaps that repeat|$c["cycles"] == 1|blocking_pairs|0|cycles (1) and blocking_pairs (0)|swaps that repeat never reach a stable matching
a dynamics' place moved off the men-optimal matching|$c["roth-vande-vate_place"] == "men-optimal"|roth-vande-vate_place|other|roth-vande-vate_place (other), roth-vande-vate_cost_men (|a stable matching as good for the men as Gale–Shapley's is the men-optimal one
a dynamics' steps from a stable start|$c["swaps"] == 0 && $c["blocking_pairs"] == 0|roth-vande-vate_steps|7|roth-vande-vate_steps (7), swaps (0) and blocking_pairs (0)|the dynamics start where the swap method does, and make no step exactly when the swap method ends there without a swap on a stable matching
a dynamics' steps set to 0 after moves|$c["swaps"] > 0 && $c["best-response_steps"] > 0|best-response_steps|0|best-response_steps (0), swaps (|the dynamics start where the swap method does, and make no step exactly when the swap method ends there without a swap on a stable matching
TABLE
# Rows of a run with a smaller limit under the line of one with a larger limit.
"$cli" experiment --sizes 40 --trials 4 --max-swaps 2 --csv limit2.csv >/dev/null 2>&1
{ sed 's/--max-swaps 2 /--max-swaps 1 /' limit2.csv | head -2; tail -n +3 limit2.csv; } >limit1.csv
"$cli" experiment --sizes 40 --trials 4 --max-swaps 1 --resume limit1.csv >/dev/null 2>err.txt
check "rows beyond the limit of the first line: refused" grep -q "limit1.csv, line 3: column swaps: expected a whole number from 0 to 1 (the swap limit), found '2'" err.txt

# The command-line reader is merge's too: a flag given a value is a bad command line.
"$cli" experiment merge p1.csv p2.csv p3.csv --csv m4.csv --help=x >out.txt 2>err.txt
check "merge --help=x: status 2" test $? -eq 2
check "merge --help=x: said so" grep -q -- "--help takes no value" err.txt

# A folder removed during the run: the message does not name a kept file that is gone.
mkdir gone
"$cli" experiment --sizes 119 --trials 1000000 --max-swaps 32767 --jobs 2 --csv gone/runs.csv >/dev/null 2>err.txt &
pid=$!
sleep 1
rm -rf gone
kill -TERM "$pid"
wait "$pid"
check "folder removed: status 1" test $? -eq 1
check "folder removed: said so" grep -q "was removed while the program ran" err.txt
check "folder removed: names no kept file" bash -c '! grep -q "is kept in" err.txt'

finish
