// The whole analysis of one instance (swap method with its cycle, Gale-Shapley, rotations,
// enumeration of the stable matchings and the optima): a random n = 119 instance and the
// cycling 119 x 119 fixture with the limit 32767. The count of stable matchings is reported
// as a counter.
//
// Then each piece of `analyse --n N --seed 1` on its own, at N = 2000 and 10000 (the
// instance drawn once per size and kept; --benchmark_filter picks the pieces and sizes):
// the draw, Gale-Shapley, the check that its matching is the men-optimal one, the rotations,
// the stable optima, the enumeration, the swap method's tables, its greedy matching, its run
// with the search for the cycle, and where its matching stands. Times are CPU times of the
// piece alone; its set-up is not timed.
#include "analysis/instance_analysis.h"
#include "analysis/matching_costs.h"
#include "analysis/rotation_poset.h"
#include "analysis/stable_enumeration.h"
#include "analysis/stable_optima.h"
#include "analysis/swap_history.h"
#include "datafile/preference_file.h"
#include "engine/gale_shapley.h"
#include "engine/greedy_matching.h"
#include "engine/random_instance.h"
#include "experiment/experiment.h"
#include "experiment/model_draws.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

using namespace stablematch;

Instance randomInstance119()
{
    auto tables = std::make_unique<PreferenceTables>();
    auto generator = RandomGenerator::reproducible(1);
    generateRandomInstance(*tables, 119, generator);
    tables->n = 119;
    return instanceOf(*tables);
}

void analyse(benchmark::State& state, const Instance& instance)
{
    std::size_t count = 0;
    for (auto _ : state) {
        const auto analysis = analyseInstance(instance, 32767);
        count = analysis.stableMatchings.count;
        benchmark::DoNotOptimize(analysis);
    }
    state.counters["stable_matchings"] = static_cast<double>(count);
}

void BM_AnalyseRandom119(benchmark::State& state) { analyse(state, randomInstance119()); }

void BM_AnalyseCycling119(benchmark::State& state)
{
    const auto loaded = loadPreferenceFile(STABLEMATCH_FIXTURES "/cycling_119.txt");
    if (!loaded) {
        state.SkipWithError(loaded.error().message.c_str());
        return;
    }
    analyse(state, *loaded);
}

// What `analyse --n N --seed 1` works on, made once per size: the instance, Gale-Shapley's
// matching and the rotations.
struct Pieces {
    Instance instance;
    Matching menOptimal;
    std::shared_ptr<const RotationPoset> poset;
};

const Pieces& piecesOf(int n)
{
    static std::map<int, Pieces> made;
    auto found = made.find(n);
    if (found == made.end()) {
        made.clear(); // one size at a time: n = 10000 holds 200 MB
        Pieces pieces;
        pieces.instance = drawnInstance(n, PreferenceModel{}, 1);
        pieces.menOptimal = galeShapleyOn(pieces.instance).matching;
        pieces.poset = std::make_shared<RotationPoset>(rotationPoset(pieces.instance, pieces.menOptimal));
        found = made.emplace(n, std::move(pieces)).first;
    }
    return found->second;
}

int sizeOf(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

void BM_PieceDraw(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(drawnInstance(sizeOf(state), PreferenceModel{}, 1));
}

void BM_PieceGaleShapley(benchmark::State& state)
{
    const Pieces& pieces = piecesOf(sizeOf(state));
    for (auto _ : state)
        benchmark::DoNotOptimize(galeShapleyOn(pieces.instance));
}

void BM_PieceMenOptimalCheck(benchmark::State& state)
{
    const Pieces& pieces = piecesOf(sizeOf(state));
    for (auto _ : state)
        benchmark::DoNotOptimize(isMenOptimal(pieces.instance, pieces.menOptimal));
}

void BM_PieceRotations(benchmark::State& state)
{
    const Pieces& pieces = piecesOf(sizeOf(state));
    for (auto _ : state)
        benchmark::DoNotOptimize(rotationPoset(pieces.instance, pieces.menOptimal));
}

void BM_PieceStableOptima(benchmark::State& state)
{
    const Pieces& pieces = piecesOf(sizeOf(state));
    for (auto _ : state) {
        benchmark::DoNotOptimize(egalitarianStableMatching(*pieces.poset));
        benchmark::DoNotOptimize(minimumRegretStableMatching(pieces.instance, *pieces.poset));
    }
}

void BM_PieceEnumeration(benchmark::State& state)
{
    const Pieces& pieces = piecesOf(sizeOf(state));
    const MatchingCosts costs = matchingCosts(pieces.instance, pieces.menOptimal);
    std::size_t count = 0;
    for (auto _ : state)
        count = forEachStableMatching(*pieces.poset, costs.men, costs.women, AnalysisOptions{}.maxStableMatchings,
                                      [](const EnumeratedMatching&) {})
                    .count;
    state.counters["stable_matchings"] = static_cast<double>(count);
}

void BM_PieceSwapTables(benchmark::State& state)
{
    const Pieces& pieces = piecesOf(sizeOf(state));
    for (auto _ : state)
        benchmark::DoNotOptimize(tablesFor(pieces.instance));
}

void BM_PieceGreedy(benchmark::State& state)
{
    const Pieces& pieces = piecesOf(sizeOf(state));
    for (auto _ : state) {
        state.PauseTiming();
        auto tables = tablesFor(pieces.instance);
        state.ResumeTiming();
        greedyInitialMatching(*tables);
        benchmark::DoNotOptimize(tables->pairTable);
    }
}

// The swap loop from the greedy matching until its cycle is found, as analyse runs it (the
// default limit, 100, is below the cycle's start, so the search's bound is the default one).
void BM_PieceSwapCycleSearch(benchmark::State& state)
{
    const Pieces& pieces = piecesOf(sizeOf(state));
    std::int64_t steps = 0;
    int swaps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto tables = tablesFor(pieces.instance);
        greedyInitialMatching(*tables);
        state.ResumeTiming();
        const SwapHistory history = recordSwapRun(*tables, DefaultCycleSearch);
        steps = history.steps;
        swaps = history.swapCount();
    }
    state.counters["steps"] = static_cast<double>(steps);
    state.counters["swaps"] = static_cast<double>(swaps);
}

void BM_PieceSwapPlacement(benchmark::State& state)
{
    const Pieces& pieces = piecesOf(sizeOf(state));
    const Matching final = runSwapMethod(pieces.instance, DefaultMaxSwaps).matching;
    for (auto _ : state) {
        benchmark::DoNotOptimize(blockingPairs(pieces.instance, final));
        benchmark::DoNotOptimize(nearestStableMatching(*pieces.poset, final));
    }
}

void BM_PieceWholeAnalysis(benchmark::State& state)
{
    const Pieces& pieces = piecesOf(sizeOf(state));
    for (auto _ : state)
        benchmark::DoNotOptimize(analyseInstance(pieces.instance, DefaultMaxSwaps));
}

void pieceSizes(benchmark::internal::Benchmark* b)
{
    b->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
}

} // namespace

BENCHMARK(BM_AnalyseRandom119)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalyseCycling119)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PieceDraw)->Apply(pieceSizes);
BENCHMARK(BM_PieceGaleShapley)->Apply(pieceSizes);
BENCHMARK(BM_PieceMenOptimalCheck)->Apply(pieceSizes);
BENCHMARK(BM_PieceRotations)->Apply(pieceSizes);
BENCHMARK(BM_PieceStableOptima)->Apply(pieceSizes);
BENCHMARK(BM_PieceEnumeration)->Apply(pieceSizes);
BENCHMARK(BM_PieceSwapTables)->Apply(pieceSizes);
BENCHMARK(BM_PieceGreedy)->Apply(pieceSizes);
BENCHMARK(BM_PieceSwapCycleSearch)->Apply(pieceSizes);
BENCHMARK(BM_PieceSwapPlacement)->Apply(pieceSizes);
BENCHMARK(BM_PieceWholeAnalysis)->Apply(pieceSizes);
BENCHMARK_MAIN();
