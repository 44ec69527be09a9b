#!/usr/bin/env bash
# The console's largest n, 30000, is taken by every command that takes a size, and 30001 is
# refused with the command's own message. An accepted n = 30000 is not run to its end here:
# under a small address space limit it gets as far as running out of memory (or, for an
# experiment, the check of the memory it would need), which only an accepted size reaches.
set -uo pipefail
# shellcheck source=tests/support/checks.sh
source "$(dirname "$0")/../support/checks.sh"
cli=$(realpath "$1")
inTemporaryFolder

# Runs the command with at most 300 MB of address space (a sanitizer's shadow memory needs
# far more: there, only the refusals are checked); its standard error goes to err.txt.
small() { (ulimit -v 300000 && exec "$cli" "$@") >/dev/null 2>err.txt; }
accepted() { [[ -z ${SANITIZED:-} ]]; }
if ! accepted; then small() { "$cli" "$@" >/dev/null 2>err.txt; }; fi
refused() { # status, then the message expected on standard error
  local status=$1 message=$2
  [[ $last -eq $status ]] && grep -qF -- "$message" err.txt
}
outOfMemory() { [[ $last -eq 1 ]] && grep -q "^Not enough memory for this command" err.txt; }

# A file claiming n = 30000 is read on to its missing values, and refused for them within the
# small address space: the tables grow with the values read, not with the n claimed.
for format in ranks lists json; do
  case $format in
  ranks | lists)
    text() { printf '%s\n1 2 3\n' "$1"; }
    missing="ends after 4 values" ;;
  json)
    text() { printf '{"n": %s, "men": [%s], "women": []}\n' "$1" "$(yes '[]' | head -n "$1" | paste -sd,)"; }
    missing="men[0]: expected a list naming all 30000 women" ;;
  esac
  text 30001 >"big.$format"
  small analyse --file "big.$format" --format "$format"; last=$?
  check "analyse --file ($format): 30001 refused" refused 1 "from 1 to 30000"
  text 30000 >"big.$format"
  small analyse --file "big.$format" --format "$format"; last=$?
  check "analyse --file ($format): 30000 read on, refused for the missing values" refused 1 "$missing"
done

# What follows the values of a ranks or lists file (names, or anything) is not read at all.
for format in ranks lists; do
  printf '3\n2 3 1\n1 2 3\n3 2 1\n1 3 2\n2 3 1\n1 2 3\nnames of the men:\n' >"names.$format"
  truncate -s 1G "names.$format"
  small analyse --file "names.$format"; last=$?
  check "analyse --file ($format): a gigabyte after the values costs nothing" test "$last" -eq 0
done

small instance --n 30001 --seed 1; last=$?
check "instance: 30001 refused" refused 2 "--n must be a whole number from 1 to 30000, not '30001'."
if accepted; then
  small instance --n 30000 --seed 1; last=$?
  check "instance: 30000 accepted" outOfMemory
fi

small analyse --n 30001 --seed 1; last=$?
check "analyse --n: 30001 refused" refused 1 "--n beyond the window's 119 must be a whole number up to 30000, not '30001'."
if accepted; then
  small analyse --n 30000 --seed 1; last=$?
  check "analyse --n: 30000 accepted" outOfMemory
fi

small experiment --sizes 30001 --trials 1; last=$?
check "experiment: 30001 refused" refused 2 "--sizes: each size must be a whole number from 1 to 30000, not '30001'."
if accepted; then
  small experiment --sizes 30000 --trials 1 --jobs 1; last=$?
  check "experiment: 30000 accepted, then weighed against the memory" refused 1 "--sizes 30000 needs about 7.2 GB per instance"
fi

finish
