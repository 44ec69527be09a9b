#include "run/run_record.h"

#include <utility>

namespace stablematch {

int RunRecord::recordedIndex(int count) const
{
    const int recorded = static_cast<int>(swaps.size());
    if (count <= recorded || !cycle)
        return count;
    return cycle->start + (count - cycle->start - 1) % cycle->period + 1;
}

RecordedSwap RunRecord::swapAt(int count) const { return swaps[static_cast<std::size_t>(recordedIndex(count) - 1)]; }

Matching RunRecord::matchingAt(int count) const
{
    if (count == swapCount)
        return current;
    Matching matching = greedy;
    const int last = std::min(recordedIndex(count), static_cast<int>(swaps.size()));
    for (int k = 0; k < last; ++k) {
        const auto [a, b] = swaps[static_cast<std::size_t>(k)];
        std::swap(matching[static_cast<std::size_t>(a - 1)], matching[static_cast<std::size_t>(b - 1)]);
    }
    return matching;
}

SwapRunResult RunRecord::swapRun() const
{
    return SwapRunResult{current, swapCount, steps, swapStop, cycle, std::nullopt, false};
}

} // namespace stablematch
