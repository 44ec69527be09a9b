#!/usr/bin/env bash
# Installs what is missing, builds the program and runs it. Arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DSTABLEMATCH_BUILD_TESTS=OFF -DSTABLEMATCH_BUILD_BENCH=OFF >/dev/null
cmake --build build/release
if [[ $# -eq 0 ]]; then
  # With no arguments: write the 3 x 3 example and run on it.
  (cd build/release && ./cli/stablematch-cli --sample 2>/dev/null && ./cli/stablematch-cli --file sample.txt)
else
  build/release/cli/stablematch-cli "$@"
fi
