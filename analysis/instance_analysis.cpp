/*
 * Analyses one instance in the order of AnalysisPart. First comes men-proposing Gale–Shapley, with
 * a check that its matching is the men-optimal one. Next the rotation poset is built from that
 * matching, and the egalitarian and minimum-regret optima are drawn from it. A capped enumeration
 * then counts the stable matchings and keeps the sex-equal one, and finally the swap method runs
 * and its final matching is placed. The stop token is checked after each part; the first part
 * found stopped goes into interrupted and later parts are skipped. analyseStable does the lattice
 * alone, so a front end can run the swap method itself and pass its run to the four-argument
 * analyseInstance.
 */
#include "analysis/instance_analysis.h"

#include "analysis/rotation_poset.h"
#include "analysis/stable_enumeration.h"
#include "analysis/stable_optima.h"
#include "engine/gale_shapley.h"

#include <algorithm>
#include <cstdlib>

namespace stablematch {

namespace {

CostedMatching costed(const Instance& instance, Matching matching)
{
    // Costs are computed before matching is moved into the result, while it still holds its
    // entries.
    MatchingCosts costs = matchingCosts(instance, matching);
    return {std::move(matching), costs};
}

// The optima found from the rotations, whatever the count of stable matchings.
void findStableOptima(const Instance& instance, const RotationPoset& poset, StopToken stop, StableMatchingsAnalysis& stable)
{
    stable.rotations = poset.size();
    stable.menOptimal = costed(instance, poset.menOptimal);
    stable.womenOptimal = costed(instance, poset.womenOptimal);
    // These two come from the poset, so they hold over every stable matching however low the
    // enumeration cap is.
    stable.egalitarian = costed(instance, egalitarianStableMatching(poset, stop));
    stable.minimumRegret = costed(instance, minimumRegretStableMatching(instance, poset, stop));
}

// The count and the sex-equal matching: exact up to where the cap or the stop ended them.
void enumerateStableMatchings(const Instance& instance, const RotationPoset& poset, const AnalysisOptions& options,
                              StableMatchingsAnalysis& stable)
{
    // Ties keep the matching met first, the men-optimal one being met first of all.
    Matching sexEqual = poset.menOptimal;
    // -1 means nothing has been seen yet. Only a strictly smaller difference replaces the kept
    // matching, so with differences 4, 2, 2 the first matching with 2 stays. If nothing is
    // enumerated, the men-optimal matching remains.
    int bestDifference = -1;
    const EnumerationCount counted = forEachStableMatching(
        poset, stable.menOptimal.costs.men, stable.menOptimal.costs.women, options.maxStableMatchings,
        [&](const EnumeratedMatching& found) {
            const int difference = std::abs(found.menRankSum - found.womenRankSum);
            if (bestDifference < 0 || difference < bestDifference) {
                bestDifference = difference;
                sexEqual = found.matching;
            }
        },
        options.stop);
    stable.count = counted.count;
    stable.complete = counted.complete;
    // An incomplete count without a stop request means the cap ended it, which does not count as
    // stopped.
    stable.stopped = !counted.complete && options.stop.requested();
    stable.sexEqual = costed(instance, std::move(sexEqual));
}

// Everything but the run; false when the stop came first (swap then holds the run only).
bool placeSwapMethod(const Instance& instance, const RotationPoset& poset, StopToken stop, SwapMethodAnalysis& swap)
{
    const Matching& final = swap.run.matching;
    std::vector<BlockingPair> blocking = blockingPairs(instance, final, stop);
    std::optional<NearestStable> nearest;
    // A nearest stable matching is sought only for an unstable final matching, and not once a stop
    // has come.
    if (!stop.requested() && !blocking.empty())
        nearest = nearestStableMatching(poset, final, stop);
    // Checked again because either call above may end early on a stop; swap is then left untouched
    // apart from its run.
    if (stop.requested())
        return false;
    swap.costs = matchingCosts(instance, final);
    swap.blockingPairs = std::move(blocking);
    swap.stable = swap.blockingPairs.empty();
    if (nearest) {
        swap.nearestStableDistance = nearest->distance;
        swap.nearestStable = costed(instance, std::move(nearest->matching));
    } else if (const auto eliminated = closedSetOf(poset, final)) {
        swap.rotationsFromMenOptimal = static_cast<int>(std::count(eliminated->begin(), eliminated->end(), true));
    }
    return true;
}

} // namespace

bool partFinished(const InstanceAnalysis& analysis, AnalysisPart part)
{
    // The enum order gives the result: interrupted at Enumeration leaves GaleShapley and
    // StableOptima finished, and Enumeration begun but not finished.
    return !analysis.interrupted || *analysis.interrupted > part;
}

bool partBegun(const InstanceAnalysis& analysis, AnalysisPart part)
{
    return !analysis.interrupted || *analysis.interrupted >= part;
}

const char* partName(AnalysisPart part)
{
    switch (part) {
    case AnalysisPart::GaleShapley:
        return "Gale-Shapley";
    case AnalysisPart::StableOptima:
        return "the rotations and the stable optima";
    case AnalysisPart::Enumeration:
        return "the enumeration of stable matchings";
    case AnalysisPart::SwapMethod:
        return "the swap method";
    }
    // Reached only for a value outside the enumerators.
    return "";
}

StableAnalysis analyseStable(const Instance& instance, const AnalysisOptions& options)
{
    const StopToken stop = options.stop;
    StableAnalysis lattice;
    stop.begin("Gale-Shapley", nullptr);
    GaleShapleyRun galeShapley = galeShapleyOn(instance, stop);
    // The && skips the optimality check once a stop has already come.
    const bool menOptimal = !stop.requested() && isMenOptimal(instance, galeShapley.matching, stop);
    if (stop.requested()) {
        lattice.interrupted = AnalysisPart::GaleShapley;
        return lattice;
    }
    lattice.galeShapley.isMenOptimal = menOptimal;
    lattice.galeShapley.acceptedProposals = galeShapley.acceptedProposals;
    lattice.galeShapley.proposals = galeShapley.proposals;
    lattice.galeShapley.costs = matchingCosts(instance, galeShapley.matching);
    lattice.galeShapley.matching = std::move(galeShapley.matching);

    // Gale–Shapley's matching is the men-optimal one (checked above), where the lattice starts.
    stop.begin("rotations", nullptr);
    // Held in a shared_ptr so the returned StableAnalysis can hand it on read-only to later calls.
    auto poset = std::make_shared<RotationPoset>(rotationPoset(instance, lattice.galeShapley.matching, stop));
    StableMatchingsAnalysis stable;
    if (!stop.requested())
        findStableOptima(instance, *poset, stop, stable);
    if (stop.requested()) {
        lattice.interrupted = AnalysisPart::StableOptima;
        return lattice;
    }
    stop.begin("enumeration", "stable matchings");
    enumerateStableMatchings(instance, *poset, options, stable);
    // Only the stop marks the enumeration interrupted; a cap alone leaves interrupted empty.
    if (stable.stopped)
        lattice.interrupted = AnalysisPart::Enumeration;
    lattice.stableMatchings = std::move(stable);
    // The poset is stored only here, so every earlier return leaves it null.
    lattice.poset = std::move(poset);
    return lattice;
}

InstanceAnalysis analyseInstance(const Instance& instance, const StableAnalysis& lattice, SwapRunResult swapRun, int maxSwaps)
{
    InstanceAnalysis analysis;
    analysis.n = instance.n;
    analysis.maxSwaps = maxSwaps;
    analysis.galeShapley = lattice.galeShapley;
    analysis.stableMatchings = lattice.stableMatchings;
    analysis.swapMethod.run = std::move(swapRun);
    // An empty token cannot be stopped, so the false return is not possible here and is discarded;
    // lattice.poset must be non-null.
    static_cast<void>(placeSwapMethod(instance, *lattice.poset, {}, analysis.swapMethod));
    return analysis;
}

InstanceAnalysis analyseInstance(const Instance& instance, int maxSwaps, const AnalysisOptions& options)
{
    const StopToken stop = options.stop;
    InstanceAnalysis analysis;
    analysis.n = instance.n;
    analysis.maxSwaps = maxSwaps;
    // The stable matchings first: their lists are gone before the swap method's tables are built.
    StableAnalysis lattice = analyseStable(instance, options);
    analysis.galeShapley = std::move(lattice.galeShapley);
    analysis.stableMatchings = std::move(lattice.stableMatchings);
    analysis.interrupted = lattice.interrupted;
    if (analysis.interrupted)
        return analysis;
    stop.begin("swap method", "swaps");
    analysis.swapMethod.run = runSwapMethod(instance, maxSwaps, options.cycleSearch, stop);
    // Placement runs only if the swap run itself was not stopped; either path keeps the run and
    // marks SwapMethod interrupted.
    if (stop.requested() || !placeSwapMethod(instance, *lattice.poset, stop, analysis.swapMethod))
        analysis.interrupted = AnalysisPart::SwapMethod;
    return analysis;
}

} // namespace stablematch
