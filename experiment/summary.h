#pragma once

#include "experiment/trial.h"

#include <cstddef>
#include <iosfwd>
#include <map>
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
    double meanMilliseconds = 0; // processor time per instance on its thread
};

// The running figures of an experiment: what the summary needs and nothing more, so that an
// experiment of any length keeps the same memory. Swap counts are kept as a histogram (one
// entry per distinct count), which still gives the exact median and percentile.
class ExperimentStatistics {
public:
    void add(const TrialResult& result);
    // One summary per size, in the order the sizes first appeared.
    [[nodiscard]] std::vector<SizeSummary> summaries() const;

private:
    struct SizeFigures {
        int n = 0;
        std::size_t trials = 0;
        double swaps = 0;
        double limitReached = 0;
        double unstable = 0;
        double blockingPairs = 0;
        double sameAsGaleShapley = 0;
        double galeShapley = 0;
        double seconds = 0;
        std::map<int, std::size_t> swapCounts;
    };

    std::vector<SizeFigures> m_sizes;
};

// The summaries as an aligned table with a header line and a legend.
void printSummary(std::ostream& out, const std::vector<SizeSummary>& summaries);

} // namespace stablematch
