#!/usr/bin/env bash
# analyse shows its progress on standard error only when that is a terminal: in a
# pseudo-terminal one line is redrawn in place (the part, its count, the rate) and cleared
# before the report; into a file or a pipe nothing at all is written, and the report is the
# same either way.
set -uo pipefail
# shellcheck source=tests/support/checks.sh
source "$(dirname "$0")/../support/checks.sh"
cli=$(realpath "$1")
inTemporaryFolder

# Long enough (about a second, more when sanitized) for several redrawings in the cycle search.
args=(analyse --n 3000 --seed 1)

# script gives the command a pseudo-terminal for standard error; its standard output goes to a file.
script -qec "'$cli' ${args[*]} >tty-out.txt" /dev/null >tty.txt
plain() { "$cli" "${args[@]}" >plain-out.txt 2>plain-err.txt; }
check "the analysis runs with standard error in a file" plain
check "nothing on standard error when it is not a terminal" test ! -s plain-err.txt
check "the report is the same on a terminal" cmp -s tty-out.txt plain-out.txt
check "the swap method's progress is shown with its count and rate" \
  grep -qaE $'\r''swap method: [0-9]+ swaps, [0-9]+ a second, [0-9]+:[0-9]{2}' tty.txt
check "each drawing overwrites the line" grep -qa $'\033\\[K' tty.txt
check "the line is cleared at the end" test "$(tail -c 4 tty.txt | od -An -c | tr -d ' ')" = '\r033[K'
check "no line feed is written" test "$(tr -cd '\n' <tty.txt | wc -c)" -eq 0
"$cli" "${args[@]}" --json 2>json-err.txt | cat >json-out.txt
check "nothing on standard error through a pipe either" test ! -s json-err.txt
check "the JSON report comes through the pipe" grep -q '"swap_method"' json-out.txt
finish
