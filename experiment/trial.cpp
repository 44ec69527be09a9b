#include "experiment/trial.h"

#include "engine/blocking_pairs.h"
#include "engine/gale_shapley.h"
#include "engine/greedy_matching.h"
#include "engine/random_instance.h"
#include "engine/swap_algorithm.h"

#include <array>
#include <chrono>

namespace stablematch {

namespace {

class SilentObserver final : public SwapObserver {
public:
    void swapped(const PreferenceTables& /*tables*/, int /*swapCount*/) override {}
    Verdict stepEnded(int /*swapCount*/) override { return Verdict::Continue; }
};

} // namespace

std::uint32_t trialSeed(std::uint32_t experimentSeed, int n, int trial)
{
    // splitmix64 over the three numbers: neighbouring trials get unrelated seeds.
    std::uint64_t x = (std::uint64_t{experimentSeed} << 32) ^ (static_cast<std::uint64_t>(n) << 24)
                      ^ static_cast<std::uint64_t>(trial);
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    x ^= x >> 31;
    return static_cast<std::uint32_t>(x);
}

TrialResult runTrial(PreferenceTables& tables, int n, int trial, std::uint32_t experimentSeed, std::int16_t maxSwaps)
{
    TrialResult result;
    result.n = n;
    result.trial = trial;
    result.seed = trialSeed(experimentSeed, n, trial);
    auto generator = RandomGenerator::reproducible(result.seed);
    generateRandomInstance(tables, n, generator);

    const auto start = std::chrono::steady_clock::now();
    greedyInitialMatching(tables);
    SilentObserver observer;
    const SwapOutcome outcome = runSwapAlgorithm(tables, maxSwaps, observer);
    result.swapCount = outcome.swapCount;
    result.steps = outcome.steps;
    result.limitReached = outcome.swapCount == maxSwaps;
    result.blockingPairs = countBlockingPairs(tables);
    std::array<int, TableBound + 1> swapMatching = tables.pairTable[2];

    result.galeShapleyCount = runGaleShapley(tables);
    result.sameAsGaleShapley = true;
    for (int man = 1; man <= n; ++man)
        result.sameAsGaleShapley = result.sameAsGaleShapley && swapMatching[static_cast<std::size_t>(man)] == womanOf(tables, man);
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}

} // namespace stablematch
