#include "experiment/csv.h"

#include <cstdio>

namespace stablematch {

std::string csvHeader() { return "n,trial,seed,swaps,steps,limit_reached,blocking_pairs,same_as_gs,gs_count,seconds\n"; }

std::string csvRow(const TrialResult& r)
{
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.6f", r.seconds);
    return std::to_string(r.n) + ',' + std::to_string(r.trial) + ',' + std::to_string(r.seed) + ','
           + std::to_string(r.swapCount) + ',' + std::to_string(r.steps) + ',' + (r.limitReached ? "1" : "0") + ','
           + std::to_string(r.blockingPairs) + ',' + (r.sameAsGaleShapley ? "1" : "0") + ','
           + std::to_string(r.galeShapleyCount) + ',' + seconds + '\n';
}

} // namespace stablematch
