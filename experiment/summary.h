#pragma once

#include "experiment/trial.h"

#include <iosfwd>
#include <vector>

namespace stablematch {

// What the instances of one size had in common.
struct SizeSummary {
    int n = 0;
    std::size_t trials = 0;
    double meanSwaps = 0;
    double medianSwaps = 0;
    double p95Swaps = 0;       // nearest rank
    double shareLimit = 0;     // stopped by the swap limit
    double shareUnstable = 0;  // ended with at least one blocking pair
    double meanBlockingPairs = 0;
    double shareSameAsGaleShapley = 0;
    double meanGaleShapley = 0;
    double meanMilliseconds = 0; // per instance, on one thread
};

// One summary per size, in the order the sizes first appear in the results.
[[nodiscard]] std::vector<SizeSummary> summarize(const std::vector<TrialResult>& results);

// The summaries as an aligned table with a header line.
void printSummary(std::ostream& out, const std::vector<SizeSummary>& summaries);

// One row per instance, after a header naming the columns.
void writeCsv(std::ostream& out, const std::vector<TrialResult>& results);

} // namespace stablematch
