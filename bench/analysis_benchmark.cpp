// The whole analysis of one instance (swap method with its cycle, Gale-Shapley, rotations,
// enumeration of the stable matchings and the optima): a random n = 119 instance and the
// cycling 119 x 119 fixture with the limit 32767. The count of stable matchings is reported
// as a counter.
//
// Then each piece of `analyse --n N --seed 1` on its own, at N = 2000 and 10000 (the
// instance drawn once per size and kept; --benchmark_filter picks the pieces and sizes):
// the draw, Gale-Shapley, the check that its matching is the men-optimal one, the rotations,
// the stable optima, the enumeration, the swap method's greedy matching, its run with the
// search for the cycle, and where its matching stands. Times are CPU times of the piece
// alone; its set-up is not timed. SwapTables is the copy of the men's ranks that the window's
// greedy matching consumes; analyse reads the instance instead.
//
// Beside them, floors: tight loops doing the least work of the same kind on the same
// instance, each piece to be read against its own (BM_Floor* at the same size):
//  - Table: one n x n matrix copied, what any piece that builds an n x n table pays at least
//    (the swap method's tables, the copy the greedy matching consumes);
//  - Inverse: one matrix's inverse lists built (who stands at each rank), the O(n²) part of
//    Gale-Shapley and of the rotations;
//  - Greedy: each man's best free woman found by one branch-free pass over his row;
//  - RotationReads: the rank each woman gives each man whose list the rotations walk from
//    his men-optimal partner to his women-optimal one, read one after the other and summed:
//    what reading them one man at a time would cost at least (the rotations need about twice
//    as many, the walk going on past the women-optimal partner, and read most of them 32 men
//    at a time, a line of each woman's row for the lot);
//  - Walk: the cycle search's steps without their bookkeeping: as many steps as the search
//    made (its counter), each reading the man's list above his partner in a matching on the
//    cycle and comparing each woman's rank of him with the rank of the man she holds, as
//    tightly as the layout allows.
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
#include "support/fixtures.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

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
    const auto loaded = loadPreferenceFile(stablematch::testing::fixture("cycling_119.txt"));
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
        benchmark::DoNotOptimize(swapTablesFor(pieces.instance));
}

void BM_PieceGreedy(benchmark::State& state)
{
    const Pieces& pieces = piecesOf(sizeOf(state));
    for (auto _ : state) {
        state.PauseTiming();
        auto tables = workTablesFor(pieces.instance.n);
        state.ResumeTiming();
        greedyInitialMatching(*tables, pieces.instance);
        benchmark::DoNotOptimize(tables->pairTable);
    }
}

// The swap loop from the greedy matching until its cycle is found, as analyse runs it (the
// default limit, 100, is below the cycle's start, so the search's bound is the default one),
// reading the instance's ranks; the time includes building the loop's index.
void BM_PieceSwapCycleSearch(benchmark::State& state)
{
    const Pieces& pieces = piecesOf(sizeOf(state));
    std::int64_t steps = 0;
    int swaps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto tables = workTablesFor(pieces.instance.n);
        greedyInitialMatching(*tables, pieces.instance);
        state.ResumeTiming();
        const SwapHistory history = recordSwapRun(*tables, pieces.instance, DefaultCycleSearch, AfterCycle::Stop, {});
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

void BM_FloorTable(benchmark::State& state)
{
    const Pieces& pieces = piecesOf(sizeOf(state));
    for (auto _ : state) {
        RankMatrix copy(pieces.instance.male);
        benchmark::DoNotOptimize(copy.data());
    }
}

void BM_FloorInverse(benchmark::State& state)
{
    const Pieces& pieces = piecesOf(sizeOf(state));
    const auto n = static_cast<std::size_t>(pieces.instance.n);
    for (auto _ : state) {
        RankMatrix inverse(n * n);
        const Rank* ranks = pieces.instance.male.data();
        for (std::size_t row = 0; row < n; ++row) {
            Rank* out = inverse.data() + row * n - 1;
            for (std::size_t column = 0; column < n; ++column)
                out[ranks[row * n + column]] = static_cast<Rank>(column + 1);
        }
        benchmark::DoNotOptimize(inverse.data());
    }
}

void BM_FloorGreedy(benchmark::State& state)
{
    const Pieces& pieces = piecesOf(sizeOf(state));
    const auto n = static_cast<std::size_t>(pieces.instance.n);
    for (auto _ : state) {
        // taken[w] is 0x7fff for a taken woman, so that a branch-free minimum passes her by.
        std::vector<Rank> taken(n, 0);
        std::vector<int> woman(n, 0);
        const Rank* ranks = pieces.instance.male.data();
        for (std::size_t man = 0; man < n; ++man) {
            const Rank* row = ranks + man * n;
            int best = 0x7fff;
            for (std::size_t w = 0; w < n; ++w)
                best = std::min(best, static_cast<int>(row[w] | taken[w]));
            const auto chosen = static_cast<std::size_t>(std::find(row, row + n, static_cast<Rank>(best)) - row);
            taken[chosen] = 0x7fff;
            woman[man] = static_cast<int>(chosen) + 1;
        }
        benchmark::DoNotOptimize(woman.data());
    }
}

void BM_FloorRotationReads(benchmark::State& state)
{
    const Pieces& pieces = piecesOf(sizeOf(state));
    const Instance& instance = pieces.instance;
    const auto n = static_cast<std::size_t>(instance.n);
    // The cells read, as offsets into the female matrix, each man's in the order of his list.
    std::vector<std::uint32_t> cells;
    std::vector<int> womanAt(n + 1, 0);
    for (std::size_t man = 1; man <= n; ++man) {
        for (std::size_t woman = 1; woman <= n; ++woman)
            womanAt[static_cast<std::size_t>(instance.maleRank(static_cast<int>(man), static_cast<int>(woman)))] =
                static_cast<int>(woman);
        const int from = instance.maleRank(static_cast<int>(man), pieces.poset->menOptimal[man - 1]);
        const int to = instance.maleRank(static_cast<int>(man), pieces.poset->womenOptimal[man - 1]);
        for (int rank = from + 1; rank <= to; ++rank)
            cells.push_back(static_cast<std::uint32_t>(static_cast<std::size_t>(womanAt[static_cast<std::size_t>(rank)] - 1) * n
                                                       + (man - 1)));
    }
    for (auto _ : state) {
        std::uint64_t sum = 0;
        for (const std::uint32_t cell : cells)
            sum += static_cast<std::uint64_t>(instance.female[cell]);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["reads"] = static_cast<double>(cells.size());
}

// The steps are spread over the men as the examination spreads them once everyone has been
// examined (n, n - 1, ..., round again); each walks the rank entries above his partner in a
// matching on the cycle (capped at the kept ranks).
void BM_FloorWalk(benchmark::State& state)
{
    const Pieces& pieces = piecesOf(sizeOf(state));
    const Instance& instance = pieces.instance;
    const int n = instance.n;
    auto tables = workTablesFor(n);
    greedyInitialMatching(*tables, instance);
    const std::int64_t steps =
        recordSwapRun(*tables, instance, DefaultCycleSearch, AfterCycle::Stop, {}).steps; // what the search made
    // The ranks of a matching on the cycle: the search spends nearly all its steps there.
    const Matching onCycle = currentMatching(*tables);
    tables.reset();
    struct Entry {
        Rank woman;
        Rank herRank;
    };
    const auto kept = static_cast<std::size_t>(std::max(1, n / 2));
    std::vector<Entry> entries(static_cast<std::size_t>(n) * kept);
    std::vector<Rank> partnerRank(static_cast<std::size_t>(n) + 1, 0);
    std::vector<int> rank(static_cast<std::size_t>(n) + 1, 0);
    for (int man = 1; man <= n; ++man) {
        for (int woman = 1; woman <= n; ++woman) {
            if (const int r = instance.maleRank(man, woman); static_cast<std::size_t>(r) <= kept)
                entries[static_cast<std::size_t>(man - 1) * kept + static_cast<std::size_t>(r - 1)] =
                    Entry{static_cast<Rank>(woman), static_cast<Rank>(instance.femaleRank(woman, man))};
        }
        const int woman = onCycle[static_cast<std::size_t>(man - 1)];
        partnerRank[static_cast<std::size_t>(woman)] = static_cast<Rank>(instance.femaleRank(woman, man));
        rank[static_cast<std::size_t>(man)] = std::min(instance.maleRank(man, woman), static_cast<int>(kept) + 1);
    }
    for (auto _ : state) {
        std::int64_t found = 0;
        int man = n;
        for (std::int64_t step = 0; step < steps; ++step) {
            const Entry* row = &entries[static_cast<std::size_t>(man - 1) * kept];
            const int above = rank[static_cast<std::size_t>(man)] - 1;
            for (int r = 0; r < above; ++r) {
                if (partnerRank[static_cast<std::size_t>(row[r].woman)] > row[r].herRank) {
                    ++found;
                    break;
                }
            }
            man = man == 1 ? n : man - 1;
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["steps"] = static_cast<double>(steps);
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
BENCHMARK(BM_FloorTable)->Apply(pieceSizes);
BENCHMARK(BM_FloorInverse)->Apply(pieceSizes);
BENCHMARK(BM_FloorGreedy)->Apply(pieceSizes);
BENCHMARK(BM_FloorRotationReads)->Apply(pieceSizes);
BENCHMARK(BM_FloorWalk)->Apply(pieceSizes);
BENCHMARK_MAIN();
