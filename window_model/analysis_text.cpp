#include "window_model/analysis_text.h"

#include "window_model/people_names.h"
#include "window_model/wording.h"

#include <cstddef>

namespace stablematch {

namespace {

std::string swaps(long long count) { return counted(count, wording("Analysis", "%1 swap"), wording("Analysis", "%1 swaps")); }

std::string steps(long long count) { return counted(count, wording("Analysis", "%1 step"), wording("Analysis", "%1 steps")); }

std::string rotations(long long count)
{
    return counted(count, wording("Analysis", "%1 rotation"), wording("Analysis", "%1 rotations"));
}

std::string stableMatchings(long long count)
{
    return counted(count, wording("Analysis", "%1 stable matching"), wording("Analysis", "%1 stable matchings"));
}

std::string cycleText(const SwapCycle& cycle)
{
    return fill(wording("Analysis", "from swap %1 on, the same matchings come back every %2, for ever"),
                {std::to_string(cycle.start), swaps(cycle.period)});
}

bool anyNamed(const PeopleNames& names) { return stablematch::anyNamed(names.men) || stablematch::anyNamed(names.women); }

std::string listed(const std::vector<std::string>& parts)
{
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : ", ") + part;
    return text;
}

std::string pairsText(const Matching& matching, const PeopleNames& names)
{
    std::vector<std::string> pairs;
    for (std::size_t at = 0; at < matching.size(); ++at)
        pairs.push_back(fill(wording("Analysis", "%1 with %2"),
                             {personHeading(names.men, static_cast<int>(at) + 1), personHeading(names.women, matching[at])}));
    return listed(pairs);
}

} // namespace

std::string swapPairsText(const SwapMethodAnalysis& swap, const PeopleNames& names)
{
    if (!anyNamed(names))
        return {};
    std::string text = fill(wording("Analysis", "Its pairs: %1."), {pairsText(swap.run.matching, names)});
    if (swap.blockingPairs.empty())
        return text;
    std::vector<std::string> blocking;
    for (const BlockingPair& pair : swap.blockingPairs)
        blocking.push_back(
            fill(wording("Analysis", "%1 and %2"), {personHeading(names.men, pair.man), personHeading(names.women, pair.woman)}));
    return text + " " + fill(wording("Analysis", "Blocking pairs: %1."), {listed(blocking)});
}

std::string galeShapleyPairsText(const GaleShapleyAnalysis& galeShapley, const PeopleNames& names)
{
    if (!anyNamed(names))
        return {};
    return fill(wording("Analysis", "Gale–Shapley's pairs: %1."), {pairsText(galeShapley.matching, names)});
}

std::string swapStopText(const SwapRunResult& run, int maxSwaps)
{
    const std::string made = fill(wording("Analysis", "It made %1 in %2."), {swaps(run.swaps), steps(run.steps)});
    switch (run.stoppedBy) {
    case SwapStop::NoSwapLeft:
        return fill(wording("Analysis", "The swap method stopped by itself: no man was left with a swap to make. %1"), {made});
    case SwapStop::Never:
        return fill(wording("Analysis", "The swap method never stops on this instance: its swaps cycle (%1), and a limit of "
                                        "%2 (0 or below) never stops them."),
                    {run.cycle ? cycleText(*run.cycle) : wording("Analysis", "they repeat"), std::to_string(maxSwaps)});
    case SwapStop::Stopped:
        return fill(wording("Analysis", "You stopped the swap method after %1 in %2."), {swaps(run.swaps), steps(run.steps)})
               + (run.cycle ? fill(wording("Analysis", " Its swaps were cycling: %1."), {cycleText(*run.cycle)}) : std::string());
    case SwapStop::Limit:
        break;
    }
    if (maxSwaps == 0 && run.swaps == 0)
        return fill(wording("Analysis", "The swap method stopped after its first step, which made no swap: a limit of 0 "
                                        "stops it there. %1"),
                    {made});
    const std::string text = fill(wording("Analysis", "The swap method stopped at the limit of %1. %2"), {swaps(maxSwaps), made});
    if (!run.cycle)
        return text
               + wording("Analysis", " It still had swaps to make, but its swaps do not cycle: with a higher limit "
                                     "it would stop by itself.");
    if (run.cycle->start < run.swaps)
        return text
               + fill(wording("Analysis", " Its swaps were cycling: %1, so without the limit it would never have stopped."),
                      {cycleText(*run.cycle)});
    return text
           + fill(wording("Analysis", " The limit came first, but its swaps would cycle: %1, so without the limit it "
                                      "would never stop."),
                  {cycleText(*run.cycle)});
}

std::string finalMatchingText(const SwapMethodAnalysis& swap, int n)
{
    if (swap.stable) {
        if (swap.rotationsFromMenOptimal == 0)
            return wording("Analysis", "Its final matching is stable: it is Gale–Shapley's matching, the men-optimal one.");
        if (swap.rotationsFromMenOptimal)
            return fill(wording("Analysis", "Its final matching is stable, %1 away from the men-optimal one (Gale–Shapley's)."),
                        {rotations(*swap.rotationsFromMenOptimal)});
        return wording("Analysis", "Its final matching is stable.");
    }
    return fill(wording("Analysis", "Its final matching is not stable: %1. The nearest stable matching gives %2 of the %3 "
                                    "men another partner."),
                {counted(static_cast<long long>(swap.blockingPairs.size()), wording("Analysis", "%1 blocking pair"),
                         wording("Analysis", "%1 blocking pairs")),
                 std::to_string(swap.nearestStableDistance), std::to_string(n)});
}

std::string galeShapleyText(const GaleShapleyAnalysis& galeShapley)
{
    return fill(galeShapley.isMenOptimal
                    ? wording("Analysis", "Gale–Shapley's count, %1, counts accepted proposals, not swaps: each time a "
                                          "woman said yes to a man who proposed to her. It ended on the men-optimal "
                                          "stable matching, as it always does.")
                    : wording("Analysis", "Gale–Shapley's count, %1, counts accepted proposals, not swaps: each time a "
                                          "woman said yes to a man who proposed to her. It did not end on the men-optimal "
                                          "stable matching, which should never happen."),
                {std::to_string(galeShapley.acceptedProposals)});
}

std::string comparisonText(const InstanceAnalysis& analysis)
{
    const MatchingCosts& ours = analysis.swapMethod.costs;
    const MatchingCosts& theirs = analysis.galeShapley.costs;
    if (analysis.swapMethod.run.matching == analysis.galeShapley.matching)
        return wording("Analysis", "Both methods ended on the same matching.");
    // Lower rank sums are better for that side.
    const auto sums = [](int swapSum, int galeShapleySum) {
        if (swapSum == galeShapleySum)
            return fill(wording("Analysis", " (rank sum %1 each)"), {std::to_string(swapSum)});
        return fill(wording("Analysis", " (rank sum %1 against %2)"), {std::to_string(swapSum), std::to_string(galeShapleySum)});
    };
    const auto verdict = [](int swapSum, int galeShapleySum) {
        return swapSum < galeShapleySum   ? wording("Analysis", "better")
               : swapSum > galeShapleySum ? wording("Analysis", "worse")
                                          : wording("Analysis", "as good");
    };
    const auto order = [](int swapSum, int galeShapleySum) { return (swapSum > galeShapleySum) - (swapSum < galeShapleySum); };
    const int men = order(ours.men, theirs.men);
    if (men == order(ours.women, theirs.women) && men != 0)
        return fill(wording("Analysis", "Beside Gale–Shapley's matching, the swap method's is %1 for both sides: for the "
                                        "men%2 and for the women%3."),
                    {verdict(ours.men, theirs.men), sums(ours.men, theirs.men), sums(ours.women, theirs.women)});
    return fill(wording("Analysis", "Beside Gale–Shapley's matching, the swap method's is %1 for the men%2 and %3 for the "
                                    "women%4."),
                {verdict(ours.men, theirs.men), sums(ours.men, theirs.men), verdict(ours.women, theirs.women),
                 sums(ours.women, theirs.women)});
}

std::string stableCountText(const StableMatchingsAnalysis& stable)
{
    const auto count = static_cast<long long>(stable.count);
    if (!stable.complete)
        return fill(wording("Analysis", "This instance has at least %1 (the count stopped there; the sex-equal one is the "
                                        "best of those counted), from %2."),
                    {stableMatchings(count), rotations(stable.rotations)});
    if (stable.count == 1)
        return wording("Analysis", "This instance has exactly one stable matching: men-optimal and women-optimal are the same.");
    return fill(wording("Analysis", "This instance has %1, reached through %2 from the men-optimal one."),
                {stableMatchings(count), rotations(stable.rotations)});
}

std::vector<CostRow> costRows(const InstanceAnalysis& analysis)
{
    const StableMatchingsAnalysis& stable = analysis.stableMatchings;
    return {{wording("Analysis", "Swap method"), analysis.swapMethod.costs},
            {wording("Analysis", "Gale–Shapley"), analysis.galeShapley.costs},
            {wording("Analysis", "Women-optimal"), stable.womenOptimal.costs},
            {wording("Analysis", "Egalitarian"), stable.egalitarian.costs},
            {wording("Analysis", "Minimum regret"), stable.minimumRegret.costs},
            {wording("Analysis", "Sex-equal"), stable.sexEqual.costs}};
}

} // namespace stablematch
