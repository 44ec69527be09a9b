#include "experiment/trial.h"

#include "analysis/rotation_poset.h"
#include "analysis/stable_enumeration.h"
#include "analysis/stable_optima.h"
#include "analysis/swap_cycle.h"
#include "analysis/swap_history.h"
#include "engine/blocking_pairs.h"
#include "engine/gale_shapley.h"
#include "engine/greedy_matching.h"
#include "engine/instance.h"
#include "engine/splitmix64.h"
#include "experiment/model_draws.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <tuple>

namespace stablematch {

namespace {

// Processor time of the calling thread, so that the time per instance means the same
// whatever the number of threads sharing the cores.
double threadSeconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::optional<TrialCycle> trialCycle(const std::optional<SwapCycle>& cycle)
{
    if (!cycle)
        return std::nullopt;
    return TrialCycle{cycle->start, cycle->period};
}

// The swap loop on the greedy matching in tables, leaving the final matching there. Either
// way the recording watches for the cycle in the same way, so both give the same cycle.
void runSwaps(PreferenceTables& tables, const TrialOptions& options, TrialResult& result, StopToken stop)
{
    if (options.everySwap) {
        const SwapHistory history = recordSwapRun(tables, options.maxSwaps, AfterCycle::RunOn, stop);
        result.swapCount = history.swapsMade;
        result.steps = history.steps;
        result.cycle = trialCycle(history.cycle);
    } else {
        const SwapRunResult run = finishSwapRun(tables, options.maxSwaps, stop);
        result.swapCount = run.swaps;
        result.steps = run.steps;
        result.cycle = trialCycle(run.cycle);
    }
    result.limitReached = result.swapCount == options.maxSwaps;
}

TrialLattice latticeOf(const Instance& instance, const Matching& menOptimal, const Matching& swapMatching, bool swapStable,
                       std::size_t cap, StopToken stop)
{
    const RotationPoset poset = rotationPoset(instance, menOptimal, stop);
    if (stop.requested())
        return {};
    const MatchingCosts start = matchingCosts(instance, menOptimal);
    TrialOptima optima;
    optima.optimumSexEquality = std::abs(start.men - start.women);
    const EnumerationCount counted = forEachStableMatching(
        poset, start.men, start.women, cap,
        [&](const EnumeratedMatching& found) {
            optima.optimumSexEquality = std::min(optima.optimumSexEquality, std::abs(found.menRankSum - found.womenRankSum));
        },
        stop);
    TrialLattice lattice;
    lattice.stableMatchings = counted.count;
    lattice.complete = counted.complete;
    lattice.optimumEgalitarian = matchingCosts(instance, egalitarianStableMatching(poset, stop)).egalitarian;
    optima.womenOptimalCosts = matchingCosts(instance, poset.womenOptimal);
    optima.optimumRegret = matchingCosts(instance, minimumRegretStableMatching(instance, poset, stop)).regret;
    optima.rotations = poset.size();
    optima.nearestStableDistance = swapStable ? 0 : nearestStableMatching(poset, swapMatching, stop).distance;
    lattice.optima = optima;
    return lattice;
}

} // namespace

bool TrialResult::sameFigures(const TrialResult& o) const
{
    const auto figures = [](const TrialResult& r) {
        return std::tie(r.model, r.n, r.trial, r.seed, r.swapCount, r.steps, r.limitReached, r.cycle, r.blockingPairs,
                        r.sameAsGaleShapley, r.galeShapleyCount, r.galeShapleyProposals, r.swapCosts, r.galeShapleyCosts,
                        r.lattice, r.dynamics);
    };
    return figures(*this) == figures(o);
}

std::uint64_t trialSeed(std::uint64_t experimentSeed, int n, int trial)
{
    // (n, trial) packed into 64 bits is different for every instance, and adding a number
    // and mixing are both one-to-one, so no two instances of an experiment share a seed.
    const std::uint64_t instance = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(n)) << 32)
                                   | static_cast<std::uint32_t>(trial);
    return splitmix64(splitmix64(experimentSeed) + instance);
}

// Each part leaves the tables incomplete when the stop came during it, so the next part is
// not started on them.
TrialResult runTrial(PreferenceTables& tables, const TrialId& which, const TrialOptions& options, StopToken stop)
{
    TrialResult result;
    result.model = which.model;
    result.n = which.n;
    result.trial = which.trial;
    result.seed = trialSeed(which.experimentSeed, which.n, which.trial);
    drawInstance(tables, which.n, which.model, result.seed, stop);
    if (stop.requested())
        return result;

    const double start = threadSeconds();
    greedyInitialMatching(tables, stop);
    if (stop.requested())
        return result;
    const Matching greedy = options.dynamics.empty() ? Matching{} : currentMatching(tables);
    runSwaps(tables, options, result, stop);
    result.blockingPairs = countBlockingPairs(tables, stop);
    if (stop.requested())
        return result;
    const Matching swapMatching = currentMatching(tables);

    const GaleShapleyCounts counts = runGaleShapleyCounted(tables, stop);
    if (stop.requested())
        return result;
    result.seconds = threadSeconds() - start;
    result.galeShapleyCount = counts.accepted;
    result.galeShapleyProposals = counts.proposals;
    const Matching galeShapleyMatching = currentMatching(tables);
    result.sameAsGaleShapley = swapMatching == galeShapleyMatching;
    // The methods leave both rank matrices as they are, so the costs are read from them; only
    // the lattice and the dynamics need the instance on its own (their lists are built from it).
    result.swapCosts = matchingCosts(tables, swapMatching);
    result.galeShapleyCosts = matchingCosts(tables, galeShapleyMatching);
    if (!options.lattice && options.dynamics.empty())
        return result;
    const Instance instance = instanceOf(tables);
    if (options.lattice)
        result.lattice = latticeOf(instance, galeShapleyMatching, swapMatching, result.blockingPairs == 0, options.latticeCap,
                                   stop);
    if (!options.dynamics.empty() && !stop.requested())
        result.dynamics = runTrialDynamics(tables, instance, greedy, galeShapleyMatching, options.dynamics, options.dynamicsPlan,
                                           result.seed, options.maxSteps, stop);
    return result;
}

} // namespace stablematch
