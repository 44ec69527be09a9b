// Draws random instances of size n until one keeps swapping up to the limit, then prints it
// in the data file format. Used to make the cycling fixtures of the tests and benchmarks.
//   find_cycling_instance N LIMIT [SEED]
#include "engine/greedy_matching.h"
#include "engine/random_instance.h"
#include "engine/swap_algorithm.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Ignores every swap and lets each step continue, so the swap method runs silently until it
// reaches the limit or has no swap left.
class Silent final : public stablematch::SwapObserver {
public:
    void swapped(const stablematch::PreferenceTables&, int) override {}
    Verdict stepEnded(int) override { return Verdict::Continue; }
};

// Prints rows 1 to n of a 1-based table, one row per line, numbers separated by single spaces with
// none after the last.
void printMatrix(const stablematch::Table& matrix, int n)
{
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j)
            std::printf(j == 1 ? "%d" : " %d", stablematch::cell(matrix, i, j));
        std::printf("\n");
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: find_cycling_instance N LIMIT [SEED]\n");
        return 2;
    }
    const int n = std::atoi(argv[1]);
    const auto limit = static_cast<std::int16_t>(std::atoi(argv[2]));
    const auto seed = static_cast<std::uint32_t>(argc > 3 ? std::atol(argv[3]) : 1);
    // Both checks run after parsing, so a text that std::atoi cannot read gives 0 and is rejected
    // here like an explicit 0.
    if (n < 1 || n > stablematch::MaxPeople || limit < 1) {
        std::fprintf(stderr, "N must be 1 to %d and LIMIT positive\n", stablematch::MaxPeople);
        return 2;
    }
    auto generator = stablematch::RandomGenerator::reproducible(seed);
    auto tables = std::make_unique<stablematch::PreferenceTables>();
    Silent observer;
    // The tables are reused and the generator keeps advancing across attempts, so a given seed
    // always prints the same instance, or fails after the same 100000 draws.
    for (int attempt = 1; attempt <= 100000; ++attempt) {
        stablematch::generateRandomInstance(*tables, n, generator);
        stablematch::greedyInitialMatching(*tables);
        const auto outcome = stablematch::runSwapAlgorithm(*tables, limit, observer);
        // Only a run that uses its whole swap budget counts as cycling. A run that stops with
        // fewer swaps is dropped and a new instance is drawn.
        if (outcome.swapCount == limit) {
            std::fprintf(stderr, "attempt %d: %d swaps in %lld steps\n", attempt, outcome.swapCount,
                         static_cast<long long>(outcome.steps));
            std::printf("%d\n", n);
            printMatrix(tables->malePref, n);
            printMatrix(tables->femalePref, n);
            return 0;
        }
    }
    std::fprintf(stderr, "no cycling instance found\n");
    return 1;
}
