#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, libc++ and the address and undefined-behaviour
# sanitizers (the fuzz preset, build/fuzz), and runs each for a bounded time (seconds, default
# 60) as a CTest test labelled fuzz, two at a time on two cores, seeded from the committed
# corpora and the test fixtures. A finding is kept under build/fuzz/fuzz/artifacts/ and fails
# the script.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

# clang 16 with its own standard library: the C++23 library parts the program uses
# (std::expected) are not in the GCC 12 library that older clang would pair with.
bash scripts/install-deps.sh clang-16 libclang-rt-16-dev libc++-16-dev libc++abi-16-dev

source scripts/build-tree.sh
build_preset fuzz -DSTABLEMATCH_FUZZ_SECONDS="$seconds"
echo "Fuzzing each target for $seconds s"
ctest --preset fuzz -j "$(nproc)"
