/*
 * Records a run of the swap loop through an observer: each swap's two men and its step go into a
 * SwapHistory, while a SwapCycleWatch, started from the history's start matching, looks for the
 * cycle. The loop tells the observer the move's men in moved, the swap in swapped and the step's
 * end in stepEnded, which ends the loop once the cycle is known and AfterCycle::Stop was asked.
 * recorded fills start before the observer exists and copies the loop's totals after it returns.
 */
#include "analysis/swap_history.h"

#include "analysis/swap_cycle_watch.h"
#include "engine/swap_algorithm.h"

#include <algorithm>

namespace stablematch {

namespace {

// Records the run and hands each swap to the cycle watch.
class RecordingObserver final : public SwapObserver {
public:
    // The watch copies history.start here, so recorded must set start before building the
    // observer.
    RecordingObserver(SwapHistory& history, AfterCycle after) : m_history(history), m_watch(history.start), m_after(after) {}

    void moved(const SwapMove& move) override { m_move = move; }

    void swapped(const PreferenceTables& tables, int swapCount) override
    {
        if (m_history.cycle)
            return; // running on past the cycle: nothing more to learn
        m_history.swaps.push_back({std::min(m_move.man, m_move.partner), std::max(m_move.man, m_move.partner)});
        // stepEnded has not yet counted the step this swap belongs to, hence the + 1: a swap in
        // the first step records 1.
        m_history.stepsAtSwap.push_back(m_steps + 1);
        // The swap is pushed first, so matchingAt can rebuild any count up to this one.
        m_history.cycle = m_watch.swapped(tables, m_move.man, m_move.partner, swapCount, m_steps + 1,
                                          [this](int count) { return m_history.matchingAt(count); });
    }

    Verdict stepEnded(int /*swapCount*/) override
    {
        ++m_steps;
        // With RunOn the loop goes on, but swapped records nothing more, so swapsMade can exceed
        // swapCount().
        return m_history.cycle && m_after == AfterCycle::Stop ? Verdict::EndProgram : Verdict::Continue;
    }

private:
    SwapHistory& m_history;
    SwapCycleWatch m_watch;
    AfterCycle m_after;
    SwapMove m_move;
    std::int64_t m_steps = 0;
};

} // namespace

// Replays the first count swaps on a copy of start: n entries copied plus count exchanges.
Matching SwapHistory::matchingAt(int count) const
{
    Matching matching = start;
    for (int k = 0; k < count; ++k) {
        const auto [a, b] = swaps[static_cast<std::size_t>(k)];
        std::swap(matching[static_cast<std::size_t>(a - 1)], matching[static_cast<std::size_t>(b - 1)]);
    }
    return matching;
}

namespace {

// Records the run that runLoop(observer) makes on tables.
template <class RunLoop>
SwapHistory recorded(PreferenceTables& tables, AfterCycle after, RunLoop runLoop)
{
    SwapHistory history;
    history.start = currentMatching(tables);
    RecordingObserver observer(history, after);
    const SwapOutcome outcome = runLoop(observer);
    history.steps = outcome.steps;
    history.swapsMade = outcome.swapCount;
    history.stopped = outcome.stopped;
    return history;
}

} // namespace

SwapHistory recordSwapRun(PreferenceTables& tables, int maxSwaps, AfterCycle after, StopToken stop)
{
    return recorded(tables, after, [&](SwapObserver& observer) { return runSwapAlgorithm(tables, maxSwaps, observer, stop); });
}

SwapHistory recordSwapRun(PreferenceTables& tables, const Instance& ranks, int maxSwaps, AfterCycle after, StopToken stop)
{
    return recorded(tables, after,
                    [&](SwapObserver& observer) { return runSwapAlgorithm(tables, ranks, maxSwaps, observer, stop); });
}

} // namespace stablematch
