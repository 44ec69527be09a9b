#!/usr/bin/env bash
# The test command, at two speeds.
#   scripts/test.sh --quick   "did I break anything?": builds what the quick tests need in the
#                             developer tree (build/dev, the dev preset) as far as it changed,
#                             and runs the tests labelled quick: every unit table, the window
#                             suites that take seconds and the format check.
#   scripts/test.sh           everything, as CI runs it (.ci/run): each fuzz target for
#                             FUZZ_SECONDS (default 60), the whole suite under the address and
#                             undefined-behaviour sanitizers, the whole suite on the package's
#                             own binaries with the Debian package built, linted, installed and
#                             removed and an experiment on a real single-node Slurm, and
#                             clang-tidy. Installs whatever is missing first.
# Compiles go through ccache (cmake/compiler_cache.cmake), so a second run rebuilds only what
# changed, in this clone or another.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build-tree.sh

if [[ ${1:-} == --quick ]]; then
  bash scripts/install-deps.sh
  configure_preset dev
  cmake --build --preset quick
  exec ctest --preset quick -j "$(nproc)"
elif [[ $# -gt 0 ]]; then
  sed -n '2,12s/^# \{0,1\}//p' "$0" >&2
  exit 2
fi

start=$SECONDS
step() { echo; echo "== $* (at $((SECONDS - start)) s)"; }

step "Installing what is missing"
bash scripts/install-deps.sh clang-16 libclang-rt-16-dev libc++-16-dev libc++abi-16-dev clang-tidy-16 \
  dpkg-dev file scdoc desktop-file-utils appstream lintian man-db bash-completion slurm-wlm munge

# clang-tidy needs no build, only the CPU the other steps leave: it runs from the start at the
# lowest priority, so that it takes up the moments when builds link and tests wait, and costs
# the fuzzers and the tests nothing. Its report comes at the end. It runs in a session of its
# own, to be stopped as one group; on Linux a session is also a scheduling group of its own
# (autogroup), and a nice value weighs only within its group: the group is given the lowest
# priority too, or clang-tidy would take a whole core from the builds.
tidyLog=$(mktemp)
setsid bash -c 'echo 19 >/proc/self/autogroup 2>/dev/null || true; exec nice -n 19 bash scripts/tidy.sh' >"$tidyLog" 2>&1 &
tidy=$!
# The trap must not fail: under set -e a failing kill (clang-tidy long finished) would turn a
# run where everything passed into status 1.
trap 'kill -- -"$tidy" 2>/dev/null || true; rm -f "$tidyLog"' EXIT

step "Building the package's tree, its tests included"
build_preset package
step "Building everything with the sanitizers"
build_preset sanitize
step "Fuzzing"
bash scripts/fuzz.sh "${FUZZ_SECONDS:-60}"
step "The whole suite under the address and undefined-behaviour sanitizers"
ctest --preset sanitize -j "$(nproc)"
step "The whole suite on the package's binaries, the package installed and removed, Slurm"
ctest --preset package -j "$(nproc)"
step "clang-tidy"
if ! wait "$tidy"; then
  cat "$tidyLog"
  exit 1
fi
cat "$tidyLog"
step "Everything passed"
