// The whole analysis of one instance (swap method with its cycle, Gale-Shapley, rotations,
// enumeration of the stable matchings and the optima): a random n = 119 instance and the
// cycling 119 x 119 fixture with the limit 32767. The count of stable matchings is reported
// as a counter.
#include "analysis/instance_analysis.h"
#include "datafile/preference_file.h"
#include "engine/random_instance.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

stablematch::Instance randomInstance119()
{
    auto tables = std::make_unique<stablematch::PreferenceTables>();
    auto generator = stablematch::RandomGenerator::reproducible(1);
    generateRandomInstance(*tables, 119, generator);
    tables->n = 119;
    return instanceOf(*tables);
}

void analyse(benchmark::State& state, const stablematch::Instance& instance)
{
    std::size_t count = 0;
    for (auto _ : state) {
        const auto analysis = stablematch::analyseInstance(instance, 32767);
        count = analysis.stableMatchings.count;
        benchmark::DoNotOptimize(analysis);
    }
    state.counters["stable_matchings"] = static_cast<double>(count);
}

void BM_AnalyseRandom119(benchmark::State& state) { analyse(state, randomInstance119()); }

void BM_AnalyseCycling119(benchmark::State& state)
{
    const auto loaded = stablematch::loadPreferenceFile(STABLEMATCH_FIXTURES "/cycling_119.txt");
    if (!loaded) {
        state.SkipWithError(loaded.error().message.c_str());
        return;
    }
    analyse(state, *loaded);
}

} // namespace

BENCHMARK(BM_AnalyseRandom119)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalyseCycling119)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
