#include "experiment/summary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <ostream>

namespace stablematch {

namespace {

// The value below which the given share of the sorted values lie (nearest rank).
double nearestRank(const std::vector<int>& sorted, double share)
{
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted[std::max<std::size_t>(rank, 1) - 1];
}

double median(const std::vector<int>& sorted)
{
    const std::size_t middle = sorted.size() / 2;
    return sorted.size() % 2 == 1 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2.0;
}

} // namespace

std::vector<SizeSummary> summarize(const std::vector<TrialResult>& results)
{
    std::vector<int> order;
    std::map<int, std::vector<const TrialResult*>> bySize;
    for (const TrialResult& result : results) {
        auto& group = bySize[result.n];
        if (group.empty())
            order.push_back(result.n);
        group.push_back(&result);
    }

    std::vector<SizeSummary> summaries;
    for (const int n : order) {
        const auto& group = bySize[n];
        const double count = static_cast<double>(group.size());
        SizeSummary summary;
        summary.n = n;
        summary.trials = group.size();
        std::vector<int> swaps;
        for (const TrialResult* result : group) {
            swaps.push_back(result->swapCount);
            summary.meanSwaps += result->swapCount / count;
            summary.shareLimit += (result->limitReached ? 1 : 0) / count;
            summary.shareUnstable += (result->blockingPairs > 0 ? 1 : 0) / count;
            summary.meanBlockingPairs += result->blockingPairs / count;
            summary.shareSameAsGaleShapley += (result->sameAsGaleShapley ? 1 : 0) / count;
            summary.meanGaleShapley += result->galeShapleyCount / count;
            summary.meanMilliseconds += result->seconds * 1000.0 / count;
        }
        std::sort(swaps.begin(), swaps.end());
        summary.medianSwaps = median(swaps);
        summary.p95Swaps = nearestRank(swaps, 0.95);
        summaries.push_back(summary);
    }
    return summaries;
}

void printSummary(std::ostream& out, const std::vector<SizeSummary>& summaries)
{
    char line[256];
    std::snprintf(line, sizeof line, "%5s %7s %10s %8s %8s %8s %9s %9s %9s %9s %9s\n", "n", "trials", "mean swaps",
                  "median", "p95", "limit", "unstable", "blocking", "same GS", "mean GS", "ms each");
    out << line;
    for (const SizeSummary& s : summaries) {
        std::snprintf(line, sizeof line, "%5d %7zu %10.1f %8.1f %8.0f %7.1f%% %8.1f%% %9.2f %8.1f%% %9.1f %9.3f\n", s.n,
                      s.trials, s.meanSwaps, s.medianSwaps, s.p95Swaps, 100 * s.shareLimit, 100 * s.shareUnstable,
                      s.meanBlockingPairs, 100 * s.shareSameAsGaleShapley, s.meanGaleShapley, s.meanMilliseconds);
        out << line;
    }
    out << "limit: share stopped by the swap limit; unstable: share ending with a blocking pair;\n"
           "blocking: mean blocking pairs; same GS: share ending on Gale-Shapley's matching;\n"
           "mean GS: mean accepted proposals of Gale-Shapley; ms each: time per instance on one thread.\n";
}

void writeCsv(std::ostream& out, const std::vector<TrialResult>& results)
{
    out << "n,trial,seed,swaps,steps,limit_reached,blocking_pairs,same_as_gs,gs_count,seconds\n";
    char seconds[32];
    for (const TrialResult& r : results) {
        std::snprintf(seconds, sizeof seconds, "%.6f", r.seconds);
        out << r.n << ',' << r.trial << ',' << r.seed << ',' << r.swapCount << ',' << r.steps << ','
            << (r.limitReached ? 1 : 0) << ',' << r.blockingPairs << ',' << (r.sameAsGaleShapley ? 1 : 0) << ','
            << r.galeShapleyCount << ',' << seconds << '\n';
    }
}

} // namespace stablematch
