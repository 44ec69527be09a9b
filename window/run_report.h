#pragma once

#include "run/run_host.h"

#include <optional>
#include <string>

namespace stablematch {

// Whether a method's final matching is stable, as the window says it under "Final
// matchings:": "Our algorithm: stable", "GS algorithm: 1 blocking pair", "… 3 blocking pairs".
[[nodiscard]] std::string verdictText(CountLabel method, int blockingPairs);

// What a saved results file needs to make sense on its own.
struct RunFacts {
    int n = 0;
    int maxSwaps = 0;
    std::string fileName; // empty for a random instance
    int swapCount = 0;    // Label5
    int galeShapleyCount = 0; // Label7: accepted proposals
    int ourBlockingPairs = 0;
    int galeShapleyBlockingPairs = 0;
};

// The lines a saved results file starts with, each ended by a line feed, then an empty line:
// the program and its version, n, the limit, the data file or "random instance", both counts
// and both verdicts.
[[nodiscard]] std::string resultsHeader(const RunFacts& facts);

} // namespace stablematch
