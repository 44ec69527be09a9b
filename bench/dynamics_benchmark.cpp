// The dynamics beside the swap method on uniform instances.
// - BM_Move: the processor time of Moves - 1 moves, the setup left out: a run of Moves moves
//   less a run of one, both from the greedy matching; us_per_move divides it by the moves. A
//   move walks the rows of the (at most two) men and the columns of the (at most two) women
//   whose partners changed, and a man's row for the draw: about 6n compares. At n = 3000 a move
//   took about 250 us while each column walk missed the cache once a man and the blocking
//   pairs were kept in a set (a few cache misses for each of the ~n / 3 pairs a move changes);
//   about 25 us once neither was left.
// - BM_Setup: the run of one move: the transposed rank tables and the first blocking pairs,
//   O(n²).
// - BM_BestResponseToStable: best response to a stable matching, with its moves as a counter.
// Processor time of the thread, so that other work on the machine does not count.
#include "analysis/dynamics.h"
#include "engine/random_instance.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

namespace {

using stablematch::DynamicsKind;
using stablematch::DynamicsOrder;

constexpr long long Moves = 2000;

stablematch::Instance uniformInstance(int n)
{
    auto tables = std::make_unique<stablematch::PreferenceTables>();
    auto generator = stablematch::RandomGenerator::reproducible(1);
    generateRandomInstance(*tables, n, generator);
    return instanceOf(*tables);
}

double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

void BM_Move(benchmark::State& state, DynamicsKind kind, DynamicsOrder order)
{
    const stablematch::Instance instance = uniformInstance(static_cast<int>(state.range(0)));
    stablematch::DynamicsOptions options;
    options.order = order;
    for (auto _ : state) {
        options.maxSteps = 1;
        const double start = threadSeconds();
        const auto one = runDynamics(instance, kind, options);
        const double between = threadSeconds();
        options.maxSteps = Moves;
        const auto many = runDynamics(instance, kind, options);
        const double end = threadSeconds();
        const long long moves = many.steps - one.steps;
        if (moves <= 0) {
            state.SkipWithError("the run reached a stable matching at once");
            break;
        }
        const double seconds = (end - between) - (between - start);
        state.SetIterationTime(seconds);
        state.counters["us_per_move"] = 1e6 * seconds / static_cast<double>(moves);
    }
}
BENCHMARK_CAPTURE(BM_Move, random_swap, DynamicsKind::RandomSwap, DynamicsOrder::Random)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(3000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Move, roth_vande_vate, DynamicsKind::RothVandeVate, DynamicsOrder::Random)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(3000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Move, best_response, DynamicsKind::BestResponse, DynamicsOrder::Random)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(3000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// The deterministic order also looks for a cycle, comparing each matching with the one kept.
BENCHMARK_CAPTURE(BM_Move, random_swap_lowest, DynamicsKind::RandomSwap, DynamicsOrder::First)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(3000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_Setup(benchmark::State& state)
{
    const stablematch::Instance instance = uniformInstance(static_cast<int>(state.range(0)));
    stablematch::DynamicsOptions options;
    options.maxSteps = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(runDynamics(instance, DynamicsKind::RandomSwap, options));
}
BENCHMARK(BM_Setup)->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

void BM_BestResponseToStable(benchmark::State& state)
{
    const stablematch::Instance instance = uniformInstance(static_cast<int>(state.range(0)));
    stablematch::DynamicsOptions options;
    options.maxSteps = 0;
    long long steps = 0;
    for (auto _ : state) {
        const auto result = runDynamics(instance, DynamicsKind::BestResponse, options);
        steps = result.steps;
        benchmark::DoNotOptimize(result);
    }
    state.counters["moves"] = static_cast<double>(steps);
}
BENCHMARK(BM_BestResponseToStable)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
