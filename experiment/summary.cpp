#include "experiment/summary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <ostream>

namespace stablematch {

namespace {

// The value at a 1-based rank among the counts in increasing order.
double atRank(const std::map<int, std::size_t>& counts, std::size_t rank)
{
    std::size_t seen = 0;
    for (const auto& [value, count] : counts) {
        seen += count;
        if (seen >= rank)
            return value;
    }
    return counts.empty() ? 0 : counts.rbegin()->first;
}

} // namespace

void ExperimentStatistics::add(const TrialResult& result)
{
    auto figures = std::find_if(m_sizes.begin(), m_sizes.end(), [&](const SizeFigures& f) { return f.n == result.n; });
    if (figures == m_sizes.end()) {
        m_sizes.push_back({});
        figures = m_sizes.end() - 1;
        figures->n = result.n;
    }
    ++figures->trials;
    figures->swaps += result.swapCount;
    figures->limitReached += result.limitReached ? 1 : 0;
    figures->unstable += result.blockingPairs > 0 ? 1 : 0;
    figures->blockingPairs += result.blockingPairs;
    figures->sameAsGaleShapley += result.sameAsGaleShapley ? 1 : 0;
    figures->galeShapley += result.galeShapleyCount;
    figures->seconds += result.seconds;
    ++figures->swapCounts[result.swapCount];
}

std::vector<SizeSummary> ExperimentStatistics::summaries() const
{
    std::vector<SizeSummary> summaries;
    for (const SizeFigures& f : m_sizes) {
        const auto count = static_cast<double>(f.trials);
        SizeSummary summary;
        summary.n = f.n;
        summary.trials = f.trials;
        summary.meanSwaps = f.swaps / count;
        summary.medianSwaps = f.trials % 2 == 1
                                  ? atRank(f.swapCounts, f.trials / 2 + 1)
                                  : (atRank(f.swapCounts, f.trials / 2) + atRank(f.swapCounts, f.trials / 2 + 1)) / 2.0;
        const auto p95Rank = static_cast<std::size_t>(std::ceil(0.95 * count));
        summary.p95Swaps = atRank(f.swapCounts, std::max<std::size_t>(p95Rank, 1));
        summary.shareLimit = f.limitReached / count;
        summary.shareUnstable = f.unstable / count;
        summary.meanBlockingPairs = f.blockingPairs / count;
        summary.shareSameAsGaleShapley = f.sameAsGaleShapley / count;
        summary.meanGaleShapley = f.galeShapley / count;
        summary.meanMilliseconds = f.seconds * 1000.0 / count;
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
           "mean GS: mean accepted proposals of Gale-Shapley; ms each: processor time per instance on its\n"
           "thread, whatever the number of jobs.\n";
}

} // namespace stablematch
