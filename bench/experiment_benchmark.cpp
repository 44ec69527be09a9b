// Instances per second of `stablematch-cli experiment`, by size and by number of threads;
// the two figures side by side: 1000 instances at n = 119 with the limit 32767 on 2
// jobs, finished from their cycles and with every swap; and 100 instances at n = 1000 with
// the lattice (peak_rss_mb: the process's peak resident memory so far).
// At n = 119 with the limit 32767 about a third of the instances cycle.
#include "experiment/experiment.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

using stablematch::ExperimentPlan;

void run(benchmark::State& state, ExperimentPlan plan)
{
    const std::atomic<bool> stop{false};
    for (auto _ : state) {
        std::int64_t swaps = 0;
        const auto done = stablematch::runExperiment(plan, stop, [&](const stablematch::TrialResult& r) {
            swaps += r.swapCount;
            return true;
        });
        ++plan.seed;
        benchmark::DoNotOptimize(done);
        benchmark::DoNotOptimize(swaps);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(plan.instanceCount()));
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void experimentAtSize(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    run(state, {{n}, n >= 80 ? 200 : 2000, 32767, 1, static_cast<int>(state.range(1))});
}

// The target: at least 5 times faster than the 1.86 s every swap took before.
void window119(benchmark::State& state)
{
    ExperimentPlan plan{{119}, 1000, 32767, 1, 2};
    plan.everySwap = state.range(0) == 1;
    run(state, plan);
}

void thousandWithLattice(benchmark::State& state)
{
    ExperimentPlan plan{{1000}, 100, 32767, 1, 2};
    plan.lattice = true;
    run(state, plan);
}

BENCHMARK(experimentAtSize)
    ->ArgNames({"n", "jobs"})
    ->ArgsProduct({{5, 10, 20, 40, 80, 119}, {1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(window119)->ArgName("every_swap")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(thousandWithLattice)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
