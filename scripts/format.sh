#!/usr/bin/env bash
# Formats the project's C++ with clang-format 16 and .clang-format.
#   scripts/format.sh           the lines changed since the last commit, staged or not, and
#                               the files git does not track yet, whole
#   scripts/format.sh COMMIT    the lines changed since COMMIT (main: everything on a branch)
#   scripts/format.sh --all     every source file
#   scripts/format.sh --check   changes nothing: names each file that is not formatted and
#                               fails if there is one (the quick tests' "format" test)
set -euo pipefail
cd "$(dirname "$0")/.."
formatter=clang-format-16
if ! command -v "$formatter" >/dev/null; then
  echo "$formatter is not installed: bash scripts/install-deps.sh installs it." >&2
  exit 1
fi

# The project's own sources: what git tracks (or would add), else what the folders hold.
sources() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h'
  else
    find text engine analysis datafile run experiment window_model cli plot ui python tests bench fuzz \
      -name '*.cpp' -o -name '*.h'
  fi | grep -v '^build' | sort -u
}

case ${1:-} in
  --check)
    mapfile -t files < <(sources)
    # One line per file that is off (the first place where it differs).
    mapfile -t off < <("$formatter" --dry-run --ferror-limit=1 "${files[@]}" 2>&1 |
      sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: .*clang-format-violations.*/\1/p' | sort -u)
    if [[ ${#off[@]} -gt 0 ]]; then
      printf '%s\n' "${off[@]}"
      echo "${#off[@]} of ${#files[@]} files are not formatted as .clang-format says:" \
        "bash scripts/format.sh formats the lines you changed, --all every file."
      exit 1
    fi
    echo "All ${#files[@]} source files are formatted."
    ;;
  --all)
    sources | xargs -r "$formatter" -i
    ;;
  -*)
    sed -n '2,9s/^# \{0,1\}//p' "$0" >&2
    exit 2
    ;;
  *)
    # git clang-format formats only the lines that differ from the commit, in the working tree,
    # staged or not (--force); a new file git does not track yet is formatted whole.
    # It exits with 1 when it changed a file, which is what it is asked to do.
    git clang-format-16 --binary "$formatter" --extensions cpp,h --force "${1:-HEAD}" || [[ $? -eq 1 ]]
    git ls-files --others --exclude-standard -- '*.cpp' '*.h' | { grep -v '^build' || true; } | xargs -r "$formatter" -i
    ;;
esac
