// Instances per second of `stablematch-cli experiment`, by size and by number of threads.
// The figures of interest are items_per_second; at n = 119 with the limit 32767 about a third
// of the instances cycle until the limit stops them.
#include "experiment/experiment.h"

#include <benchmark/benchmark.h>

namespace {

void experimentAtSize(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const int jobs = static_cast<int>(state.range(1));
    const int trials = n >= 80 ? 200 : 2000;
    const std::atomic<bool> stop{false};
    std::uint64_t seed = 1;
    for (auto _ : state) {
        std::int64_t swaps = 0;
        const auto done = stablematch::runExperiment({{n}, trials, 32767, seed++, jobs}, stop,
                                                     [&](const stablematch::TrialResult& r) {
                                                         swaps += r.swapCount;
                                                         return true;
                                                     });
        benchmark::DoNotOptimize(done);
        benchmark::DoNotOptimize(swaps);
    }
    state.SetItemsProcessed(state.iterations() * trials);
}

BENCHMARK(experimentAtSize)
    ->ArgNames({"n", "jobs"})
    ->ArgsProduct({{5, 10, 20, 40, 80, 119}, {1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
