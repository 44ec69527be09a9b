#!/usr/bin/env bash
# Work that ends otherwise than planned keeps what was done: memory running out mid-run,
# a signal during a merge, a signal once every instance is finished, runs killed outright
# again and again under --resume, a disk that fills up, a second run started on a live run's
# CSV, and signals during each long part of an analysis.
set -uo pipefail
# shellcheck source=tests/support/checks.sh
source "$(dirname "$0")/../support/checks.sh"
cli=$(realpath "$1")
inTemporaryFolder
whenExists() { # waits (at most 60 s) until a file matching the pattern exists
  for _ in $(seq 6000); do compgen -G "$1" >/dev/null && return 0; sleep 0.01; done
  return 1
}

# Memory running out for every thread after many instances: the finished rows are kept as
# after a stop, and --resume goes on from them. The limit is lowered once the run is under
# way, past the check made before it (a sanitizer's shadow memory needs far more room).
# With --dynamics the limit lets an instance of n = 4000 run the swap method (about 125 MB)
# but not its dynamics (about 220 MB in all), so that memory runs out in the middle of them.
if [[ -z ${SANITIZED:-} ]]; then
  while IFS='|' read -r name trials extra options; do
    echo "earlier" >oom.csv
    # shellcheck disable=SC2086
    "$cli" experiment --sizes 5,4000 --trials "$trials" $options --csv oom.csv >oom-out.txt 2>oom-err.txt &
    pid=$!
    sleep 0.5
    size=$(awk '/^VmSize/ { print $2 }' "/proc/$pid/status")
    prlimit --pid "$pid" --as=$(((size + extra) * 1024))
    wait "$pid"
    status=$?
    rows=$(($(wc -l <oom.csv) - 2))
    check "$name: status 1 ($status)" test "$status" -eq 1
    check "$name: the finished rows are kept ($rows)" test "$rows" -eq "$trials"
    check "$name: says how many and how to go on" \
      grep -q "Stopped after $rows of $((2 * trials)) instances: not enough memory for another instance of the experiment. oom.csv holds the $rows finished instances: --resume oom.csv goes on from there" oom-err.txt
    check "$name: the summary covers them" grep -q "^    5 *$trials " oom-out.txt
  done <<'TABLE'
out of memory mid-run|100000|30000|--jobs 2
out of memory in the dynamics|50000|150000|--jobs 1 --dynamics random-swap,roth-vande-vate --max-steps 100
TABLE

  # analyse has no --jobs to advise (an instance of n = 10000 needs far more than 200 MB; a
  # file that only says so is refused for its missing values before any table is made).
  (ulimit -v 200000 && exec "$cli" analyse --n 10000 --seed 1) >/dev/null 2>analyse-err.txt
  check "analyse out of memory: status 1" test $? -eq 1
  check "analyse out of memory: said so" grep -q "Not enough memory" analyse-err.txt
  check "analyse out of memory: no word of --jobs" bash -c '! grep -q -- "--jobs" analyse-err.txt'
fi

# A signal during a merge: a line that says so, status 128 + signal, no temporary file, the
# earlier output untouched.
for k in 1 2; do "$cli" experiment --sizes 5 --trials 400000 --jobs 2 --shard "$k/2" --csv "part$k.csv" >/dev/null 2>&1; done
for signal in TERM INT HUP; do
  echo "earlier" >merged.csv
  "$cli" experiment merge part1.csv part2.csv --csv merged.csv >/dev/null 2>merge-err.txt &
  pid=$!
  whenExists ".merged.csv.tmp*"
  kill -"$signal" "$pid"
  wait "$pid"
  status=$?
  check "SIG$signal during merge: status 128 + signal ($status)" test "$status" -eq "$((128 + $(kill -l "$signal")))"
  check "SIG$signal during merge: said so" grep -q "Stopped by .*: nothing was written. Any earlier merged.csv is unchanged." merge-err.txt
  check "SIG$signal during merge: no temporary file left" test -z "$(compgen -G '.merged.csv.tmp*')"
  check "SIG$signal during merge: the earlier output is untouched" test "$(cat merged.csv)" = earlier
done

# SIGTERM once every instance is finished (the CSV has its name, the plot is being drawn)
# changes nothing, as --help says.
"$cli" experiment --sizes 5,10,20,40 --trials 500 --jobs 2 --csv late.csv --plot late.png >late-out.txt 2>late-err.txt &
pid=$!
whenExists late.csv
kill -TERM "$pid"
wait "$pid"
status=$?
check "SIGTERM after the last instance: status 0 ($status)" test "$status" -eq 0
check "SIGTERM after the last instance: no word of a stop" bash -c '! grep -q Stopped late-err.txt'
check "SIGTERM after the last instance: the plot is there" test -s late.png
check "SIGTERM after the last instance: the summary is there" grep -q "^   40 *500 " late-out.txt

# A run killed outright again and again under --resume still gets on: each run takes the rows
# of the temporary file the killed one left, and removes it once they are safe.
endless=(experiment --sizes 119 --trials 100000 --max-swaps 32767 --jobs 2 --resume killed.csv)
"$cli" "${endless[@]}" >/dev/null 2>&1 &
pid=$!
sleep 1.5
kill -KILL "$pid"
wait "$pid" 2>/dev/null
leftover=$(compgen -G '.killed.csv.tmp*')
kept=$(($(wc -l <"$leftover") - 2))
"$cli" "${endless[@]}" >/dev/null 2>resume-err.txt &
pid=$!
sleep 1.5
kill -TERM "$pid"
wait "$pid"
status=$?
rows=$(($(wc -l <killed.csv) - 2))
check "resumed after SIGKILL: status 143" test "$status" -eq 143
check "resumed after SIGKILL: took the $kept rows the killed run left" \
  grep -q "Resuming killed.csv: $kept of 100000 instances were done (taken from .*\.killed\.csv\.tmp" resume-err.txt
check "resumed after SIGKILL: went further ($rows rows)" test "$rows" -gt "$kept"
check "resumed after SIGKILL: the leftover is removed" test ! -e "$leftover"

# A disk that fills up during the run (a file-size limit stands in for it): the rows written
# are kept in the temporary file, which the message names, and --resume, once there is room,
# goes on from their whole rows to exactly the rows of a run never stopped.
filling=(experiment --sizes 5,10 --trials 20000 --jobs 2)
"$cli" "${filling[@]}" --csv room.csv >/dev/null 2>&1
(trap '' XFSZ && ulimit -f 200 && exec "$cli" "${filling[@]}" --csv full.csv) >/dev/null 2>full-err.txt
status=$?
kept=$(compgen -G '.full.csv.tmp*')
check "disk full: status 1 ($status)" test "$status" -eq 1
check "disk full: said so, naming the file that keeps the rows" \
  grep -qF "File too large. Any earlier full.csv there is unchanged. What was written is kept in ./$kept." full-err.txt
check "disk full: said how to go on" grep -qF -- "--resume full.csv takes the whole rows kept there and goes on" full-err.txt
"$cli" "${filling[@]}" --resume full.csv >/dev/null 2>resume-err.txt
check "disk full, then resumed: took the kept rows" \
  grep -q "Resuming full.csv: [1-9][0-9]* of 40000 instances were done (taken from ./$kept" resume-err.txt
check "disk full, then resumed: the rows of a run never stopped" \
  cmp -s <(sed 's/,[^,]*$//' room.csv) <(sed 's/,[^,]*$//' full.csv)
check "disk full, then resumed: the kept file is removed" test ! -e "$kept"

# A second run on a CSV that a live run is writing (--resume, --csv, a merge onto it) is
# refused, naming the live run's temporary file, which it leaves alone; the live run then
# ends as if alone, every row it made in its CSV.
live=(experiment --sizes 119 --trials 100000 --max-swaps 32767 --jobs 1)
"$cli" "${live[@]}" --csv live.csv >/dev/null 2>live-err.txt &
pid=$!
whenExists ".live.csv.tmp*"
sleep 0.5
temporary=$(compgen -G '.live.csv.tmp*')
while IFS='|' read -r name args; do
  # shellcheck disable=SC2086
  "$cli" $args >/dev/null 2>second-err.txt
  check "$name beside a live run: status 1" test $? -eq 1
  check "$name beside a live run: said so" \
    grep -qF "live.csv: another run is writing this CSV now (into ./$temporary). Let that run finish" second-err.txt
  check "$name beside a live run: left no file of its own" test "$(compgen -G '.live.csv.tmp*')" = "$temporary"
done <<TABLE
--resume|${live[*]} --resume live.csv
--csv|${live[*]} --csv live.csv
merge|experiment merge part1.csv part2.csv --csv live.csv
TABLE
kill -TERM "$pid"
wait "$pid"
status=$?
rows=$(($(wc -l <live.csv) - 2))
check "the live run beside them: status 143 ($status)" test "$status" -eq 143
check "the live run beside them: its $rows rows are in its CSV" \
  grep -q "Stopped by SIGTERM: the figures below cover the $rows instances finished" live-err.txt
check "the live run beside them: no temporary file left" test -z "$(compgen -G '.live.csv.tmp*')"

# analyse: every long part looks at the stop, so a signal ends the part in progress within
# moments, whichever it is, and the parts after it are not run; the report covers the parts
# finished and what the interrupted one reached, a last line names it, and the status is
# 128 + the first signal. many.txt has 2^40 stable matchings, no useful cap and a swap method
# that needs no swap.
awk 'BEGIN {
  n = 80; print n
  for (side = 0; side < 2; ++side)
    for (i = 1; i <= n; ++i) {
      partner = i % 2 ? i + 1 : i - 1; line = ""; rank = 3
      for (j = 1; j <= n; ++j) {
        # Men rank their own woman first, women the other man of their pair.
        r = (j == (side ? partner : i)) ? 1 : (j == (side ? i : partner)) ? 2 : rank++
        line = line (j > 1 ? " " : "") r
      }
      print line
    }
}' >many.txt
# The instance of n = 2920, seed 3 (whose swap method looks for its cycle for seconds, up to
# swap 173771) with many.txt's pairs as people 2921 to 3000, each side ranking its own part
# first: 2^40 times as many stable matchings as that instance, so the enumeration runs on,
# and a swap method that takes seconds after it.
"$cli" instance --n 2920 --seed 3 --out part.txt
pairsLast=$(seq -s ' ' 2921 3000)
{
  echo 3000
  for side in 0 1; do
    sed -n "$((2 + side * 2920)),$((1 + (side + 1) * 2920))p" part.txt | sed "s/\$/ $pairsLast/"
    awk -v side=$side 'BEGIN {
      for (i = 1; i <= 80; ++i) {
        partner = i % 2 ? i + 1 : i - 1; line = ""; rank = 3
        for (j = 1; j <= 2920; ++j)
          line = line (j + 80) " "
        for (j = 1; j <= 80; ++j) {
          r = (j == (side ? partner : i)) ? 1 : (j == (side ? i : partner)) ? 2 : rank++
          line = line r (j < 80 ? " " : "")
        }
        print line
      }
    }'
  done
} >pairs-and-more.txt
# Once analyse has its instance it handles the signals itself: times count from there,
# whatever loading or drawing the instance took. before ARGS... prints a delay that reaches
# the part after those the run with ARGS goes through (the slow part cut to nothing): twice
# that run's time and a little more, so that it holds on a busy machine too.
before() {
  "$cli" analyse "$@" >/dev/null &
  local pid=$! start
  handlingSignals "$pid"
  start=$(date +%s%N)
  wait "$pid"
  awk -v ns=$(($(date +%s%N) - start)) 'BEGIN { printf "%.2f", 2 * ns / 1e9 + 0.3 }'
}
# On n = 6000, seed 2 the swap method looks for its cycle up to swap 130700, about a
# second: those rows run with standard error on a pseudo-terminal and send the signals once
# the progress line shows the search past the limit (a thousand swaps).
beforeEnumeration=$(before --file pairs-and-more.txt --cap 1 --max-swaps 1 --cycle-search 1)
dynamics=(--n 300 --seed 1 --dynamics roth-vande-vate --max-steps 1000000000)
while IFS='|' read -r signals delay arguments expected said; do
  [[ $delay == enumeration ]] && delay=$beforeEnumeration
  err=analyse-err.txt
  if [[ $delay == swaps ]]; then
    err=analyse-tty.txt
    script -qefc "exec '$cli' analyse $arguments >analyse-out.txt" /dev/null >"$err" &
    waited=$!
    for _ in $(seq 6000); do grep -qaE 'swap method: [1-9][0-9]{3,} swaps' "$err" && break; sleep 0.01; done
    pid=$(pgrep -P "$waited")
    handlingSignals "$pid"
  else
    # shellcheck disable=SC2086
    "$cli" analyse $arguments >analyse-out.txt 2>"$err" &
    pid=$!
    waited=$pid
    handlingSignals "$pid"
    sleep "$delay"
  fi
  first=${signals%% *}
  for signal in $signals; do kill -"$signal" "$pid" 2>/dev/null; done
  # At most 3 s from the signals to the end (the first half second is when a run without
  # the checks would still be in the same part).
  for _ in $(seq 60); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  ended=yes
  kill -0 "$pid" 2>/dev/null && { ended=no; kill -KILL "$pid"; }
  wait "$waited"
  status=$?
  what="analyse ${arguments#--file }, SIG${signals// /, SIG}"
  check "$what: ended within 3 s" test "$ended" = yes
  check "$what: status 128 + SIG$first ($status)" test "$status" -eq "$((128 + $(kill -l "$first")))"
  check "$what: the report with what was reached" grep -q "$expected" analyse-out.txt
  check "$what: said so" grep -qa "$said" "$err"
  if [[ $arguments == *many.txt*--json ]]; then
    check "$what: the count is not complete" grep -q '"complete": false' analyse-out.txt
  fi
done <<TABLE
INT|2|--file many.txt --cap 1000000000000000000|Stable matchings: at least [0-9]* (the enumeration was interrupted there)|Stopped by Ctrl+C during the enumeration of stable matchings: it ended after [0-9]* stable matchings, so the count is a lower bound.
TERM|2|--file many.txt --cap 1000000000000000000 --json|"interrupted": "enumeration"|Stopped by SIGTERM during the enumeration .*the count is a lower bound
TERM|enumeration|--file pairs-and-more.txt --cap 1000000000000000000|Interrupted during the enumeration of stable matchings: nothing after it was run.|Stopped by SIGTERM during the enumeration .*the count is a lower bound
INT|0.5|${dynamics[*]}|Dynamics roth-vande-vate: [0-9]* steps, interrupted there ([0-9]* blocking pairs, [0-9]* single men left)|Stopped by Ctrl+C during the roth-vande-vate dynamics: the report covers what was done up to there.
INT INT TERM|0.5|${dynamics[*]} --json|"stopped_by": "interrupted"|Stopped by Ctrl+C during the roth-vande-vate dynamics
TERM|swaps|--n 6000 --seed 2|Cycle: no cycle within [0-9]* swaps (the search was interrupted there)|Stopped by SIGTERM during the swap method
HUP|swaps|--n 6000 --seed 2 --max-swaps 0 --json|"stopped_by": "interrupted"|Stopped by SIGHUP during the swap method
TABLE
finish
