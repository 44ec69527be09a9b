#!/usr/bin/env bash
# Builds the libFuzzer targets with clang's address and undefined-behaviour sanitizers and
# runs each for a bounded time (seconds, default 60), seeded from the test fixtures and the
# committed corpora. A finding is kept under build/fuzz/artifacts/ and fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

bash scripts/install-deps.sh clang libclang-rt-14-dev

cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSTABLEMATCH_FUZZ=ON -DSTABLEMATCH_BUILD_TESTS=OFF -DSTABLEMATCH_BUILD_BENCH=OFF >/dev/null
cmake --build build/fuzz
mkdir -p build/fuzz/artifacts

fuzz() {
  local target=$1
  shift
  local corpus log
  corpus=$(mktemp -d)
  log=build/fuzz/$target.log
  echo "Fuzzing $target for $seconds s"
  if ! build/fuzz/fuzz/"$target" -max_total_time="$seconds" -max_len=2048 -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix=build/fuzz/artifacts/"$target"- "$corpus" "$@" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "$target found a problem: see build/fuzz/artifacts/"
    rm -rf "$corpus"
    return 1
  fi
  grep -E '^stat::number_of_executed_units|^Done' "$log" || true
  rm -rf "$corpus"
}

fuzz preference_file_fuzz fuzz/corpus/preference_file tests/fixtures
fuzz box_reading_fuzz fuzz/corpus/box_reading
fuzz run_fuzz fuzz/corpus/run
