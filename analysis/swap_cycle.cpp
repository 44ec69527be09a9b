#include "analysis/swap_cycle.h"

#include "analysis/swap_history.h"
#include "engine/greedy_matching.h"
#include "engine/instance.h"

#include <algorithm>

namespace stablematch {

namespace {

SwapRunResult stateAt(const SwapHistory& history, int count, std::int64_t steps, SwapStop stoppedBy)
{
    return SwapRunResult{history.matchingAt(count), count, steps, stoppedBy, history.cycle, std::nullopt, false};
}

std::int64_t stepsAt(const SwapHistory& history, int count) { return history.stepsAtSwap[static_cast<std::size_t>(count - 1)]; }

// Where a run with the limit maxSwaps stops, from a history that covers it: one that ended by
// itself or found its cycle (any limit), or one recorded with this limit. The loop compares
// the count with the limit after every step and the count grows by one at a time, so a
// positive limit stops the loop at the step of that swap; a limit of 0 stops it after the
// first step only if that step makes no swap; otherwise nothing but the end stops it.
SwapRunResult finalState(const SwapHistory& history, int maxSwaps)
{
    const int recorded = history.swapCount();
    const bool firstStepSwapped = recorded > 0 && stepsAt(history, 1) == 1;
    if (maxSwaps == 0 && !firstStepSwapped)
        return stateAt(history, 0, 1, SwapStop::Limit);
    if (maxSwaps >= 1 && maxSwaps <= recorded)
        return stateAt(history, maxSwaps, stepsAt(history, maxSwaps), SwapStop::Limit);
    if (!history.cycle)
        return stateAt(history, recorded, history.steps, SwapStop::NoSwapLeft);

    const SwapCycle& cycle = *history.cycle;
    if (maxSwaps <= 0)
        return stateAt(history, cycle.start, stepsAt(history, cycle.start), SwapStop::Never);
    // The states after swaps start, start + period, ... are the same, and each period takes
    // the same steps; the recorded run holds one whole period.
    const int rounds = (maxSwaps - cycle.start) / cycle.period;
    const int into = (maxSwaps - cycle.start) % cycle.period;
    const int count = cycle.start + into;
    SwapRunResult result = stateAt(history, count, stepsAt(history, count) + rounds * cycle.periodSteps, SwapStop::Limit);
    result.swaps = maxSwaps;
    return result;
}

} // namespace

SwapRunResult finishSwapRun(PreferenceTables& tables, int maxSwaps, StopToken stop)
{
    const SwapHistory history = recordSwapRun(tables, maxSwaps, AfterCycle::Stop, stop);
    SwapRunResult result = finalState(history, maxSwaps);
    // Unless the cycle cut the loop short, the tables already hold the final state.
    if (history.cycle)
        setMatching(tables, result.matching);
    return result;
}

SwapRunResult runSwapMethod(const Instance& instance, int maxSwaps, int cycleSearch, StopToken stop)
{
    // The greedy matching and the loop read the instance's own ranks: the loop's index (1
    // byte per n²) is the only n × n table beside the instance (4), where copying the
    // instance into the tables took 12.
    auto tables = workTablesFor(instance.n);
    greedyInitialMatching(*tables, instance, stop);
    if (stop.requested())
        return SwapRunResult{{}, 0, 0, SwapStop::Stopped, std::nullopt, std::nullopt, false};
    // A limit below zero never stops the loop: it runs until it ends or its cycle is found.
    const int bound = maxSwaps <= 0 ? -1 : std::max(maxSwaps, cycleSearch);
    const SwapHistory history = recordSwapRun(*tables, instance, bound, AfterCycle::Stop, stop);
    tables.reset(); // the largest tables go before the matchings are rebuilt
    if (history.stopped) {
        // Past the limit only the search for the cycle was cut short.
        if (maxSwaps < 1 || history.swapCount() < maxSwaps)
            return stateAt(history, history.swapCount(), history.steps, SwapStop::Stopped);
        SwapRunResult result = finalState(history, maxSwaps);
        result.cycleSearchReached = history.swapCount();
        result.cycleSearchStopped = true;
        return result;
    }
    SwapRunResult result = finalState(history, maxSwaps);
    // A swap is never a run's last step, so a run that stopped on its bound's swap was cut short.
    if (bound > 0 && history.swapCount() == bound && !history.cycle)
        result.cycleSearchReached = bound;
    return result;
}

} // namespace stablematch
