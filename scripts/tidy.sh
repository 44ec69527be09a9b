#!/usr/bin/env bash
# Runs clang-tidy 16 with .clang-tidy's checks over the project's Qt-free sources (the libraries,
# the console front end and the benchmarks, with the project's headers they include), as clang
# 16 with libc++ compiles them (the tidy preset, configured only), and fails on any finding. A file found clean is not
# checked again until it, a header of the project, the checks or the compile command change:
# the results are kept in ${XDG_CACHE_HOME:-~/.cache}/stablematch/clang-tidy, outside the tree.
#   scripts/tidy.sh [FILE...]    every such source, or the batches that hold the files given
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

bash scripts/install-deps.sh clang-16 clang-tidy-16 libc++-16-dev libc++abi-16-dev
source scripts/build-tree.sh
configure_preset tidy
# The tree is only configured, never built: ninja runs CMake again if a CMakeLists.txt changed
# since, so that a file added to a library is in the compile database and its batch.
ninja -C build/tidy build.ninja >/dev/null

export STABLEMATCH_TIDY_CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/stablematch/clang-tidy
mkdir -p "$STABLEMATCH_TIDY_CACHE"
# What every file's result depends on besides itself and its command: the tool, the checks, this
# script (the options it gives clang-tidy) and every header of the project (a header's change
# checks every file again).
STABLEMATCH_TIDY_COMMON=$({
  clang-tidy-16 --version
  cat .clang-tidy scripts/tidy.sh
  find text engine analysis datafile run experiment window_model cli bench tests/support fuzz -name '*.h' -print0 |
    sort -z | xargs -0 cat
} | sha256sum | cut -d' ' -f1)
export STABLEMATCH_TIDY_COMMON

# What to check, one a line: the source, its command (paths made relative to the source root,
# so that a clone elsewhere finds the same results) and the project's files it stands for.
# The libraries' files come in the batches the tidy tree compiles them in (as the full test
# command's trees do, cmake/unity_batches.cmake): one run over a batch parses and matches the
# standard library's headers once for eight files, and reports on all of them. The benchmarks
# and the console's main file are checked one by one. Given files, the batches that hold them.
listed=$(python3 - "$root" "$@" <<'PY'
import json, re, sys
root, wanted = sys.argv[1], set(sys.argv[2:])
for entry in json.load(open(f"{root}/build/tidy/compile_commands.json")):
    source = entry["file"]
    relative = source[len(root) + 1:] if source.startswith(root + "/") else None
    if relative is None or relative.startswith("tests/"):
        continue
    members = [relative]
    if relative.startswith("build/"):
        if "/batches/" not in relative:
            continue
        members = re.findall(r'#include "([^"]+)"', open(source).read())
    if wanted and not wanted.intersection(members):
        continue
    print(relative + "\t" + entry["command"].replace(root, ".") + "\t" + " ".join(members))
PY
)

checkOne() {
  local source command members
  IFS=$'\t' read -r source command members <<<"$1"
  local key
  # shellcheck disable=SC2086 # the members are paths without spaces, one word each
  key=$({ echo "$STABLEMATCH_TIDY_COMMON"; echo "$command"; cat $members; } | sha256sum | cut -d' ' -f1)
  [[ -e $STABLEMATCH_TIDY_CACHE/$key ]] && return 0
  if clang-tidy-16 -p build/tidy --quiet "--header-filter=^$PWD/(text|engine|analysis|datafile|run|experiment|window_model|cli|bench|fuzz)/" \
    "$source" >"$STABLEMATCH_TIDY_CACHE/$key.log" 2>&1; then
    mv "$STABLEMATCH_TIDY_CACHE/$key.log" "$STABLEMATCH_TIDY_CACHE/$key"
  else
    grep -E '(warning|error):|^ ' "$STABLEMATCH_TIDY_CACHE/$key.log" >&2 || cat "$STABLEMATCH_TIDY_CACHE/$key.log" >&2
    rm -f "$STABLEMATCH_TIDY_CACHE/$key.log"
    return 1
  fi
}
export -f checkOne

count=$(cut -f3 <<<"$listed" | wc -w)
[[ $count -gt 0 ]] || { echo "No source to check." >&2; exit 1; }
if tr '\n' '\0' <<<"$listed" | xargs -0 -P "$(nproc)" -I{} bash -c 'checkOne "$1"' _ {}; then
  echo "clang-tidy: $count files clean."
else
  echo "clang-tidy found faults (above): mend them, or say why in a NOLINT comment." >&2
  exit 1
fi
