#include "experiment/trial.h"

#include "engine/blocking_pairs.h"
#include "engine/gale_shapley.h"
#include "engine/greedy_matching.h"
#include "engine/instance.h"
#include "engine/random_instance.h"
#include "engine/swap_algorithm.h"

#include <array>
#include <ctime>

namespace stablematch {

namespace {

class SilentObserver final : public SwapObserver {
public:
    void swapped(const PreferenceTables& /*tables*/, int /*swapCount*/) override {}
    Verdict stepEnded(int /*swapCount*/) override { return Verdict::Continue; }
};


// splitmix64's finaliser: a bijection of 64-bit numbers that scatters neighbours.
std::uint64_t mix(std::uint64_t x)
{
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// Processor time of the calling thread, so that the time per instance means the same
// whatever the number of threads sharing the cores.
double threadSeconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace

std::uint64_t trialSeed(std::uint64_t experimentSeed, int n, int trial)
{
    // (n, trial) packed into 64 bits is different for every instance, and adding a number
    // and mixing are both one-to-one, so no two instances of an experiment share a seed.
    const std::uint64_t instance = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(n)) << 32)
                                   | static_cast<std::uint32_t>(trial);
    return mix(mix(experimentSeed) + instance);
}

TrialResult runTrial(PreferenceTables& tables, int n, int trial, std::uint64_t experimentSeed, int maxSwaps)
{
    TrialResult result;
    result.n = n;
    result.trial = trial;
    result.seed = trialSeed(experimentSeed, n, trial);
    auto generator = RandomGenerator::reproducible(result.seed);
    generateRandomInstance(tables, n, generator);

    const double start = threadSeconds();
    greedyInitialMatching(tables);
    SilentObserver observer;
    const SwapOutcome outcome = runSwapAlgorithm(tables, maxSwaps, observer);
    result.swapCount = outcome.swapCount;
    result.steps = outcome.steps;
    result.limitReached = outcome.swapCount == maxSwaps;
    result.blockingPairs = countBlockingPairs(tables);
    const Matching swapMatching = currentMatching(tables);

    result.galeShapleyCount = runGaleShapley(tables);
    result.sameAsGaleShapley = true;
    for (int man = 1; man <= n; ++man)
        result.sameAsGaleShapley = result.sameAsGaleShapley && swapMatching[static_cast<std::size_t>(man - 1)] == womanOf(tables, man);
    result.seconds = threadSeconds() - start;
    return result;
}

} // namespace stablematch
