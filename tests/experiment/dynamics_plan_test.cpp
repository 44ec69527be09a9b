// The experiment's --start and --order: in the lowest-pair-first order a random swap's run is
// what following the moves and keeping every matching met gives, the cycles it finds are
// counted in the summary and the CSV as such, and a stable optimum as the start leaves
// nothing to do.
#include "engine/gale_shapley.h"
#include "engine/greedy_matching.h"
#include "engine/instance.h"
#include "experiment/csv.h"
#include "experiment/experiment.h"
#include "experiment/model_draws.h"
#include "experiment/summary.h"
#include "experiment/summary_json.h"
#include "support/lowest_pair_walk.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>

namespace stablematch {
namespace {

struct Followed {
    bool stable = false;
    long long steps = 0;                // moves to the stable matching
    std::optional<DynamicsCycle> cycle; // the first step whose matching comes back, and the period
};

// The lowest-pair-first run from start as the slow, obvious walk finds it.
Followed followLowestPairs(const Instance& instance, Matching start)
{
    const testing::LowestPairWalk walk = testing::walkLowestBlockingPairs(instance, std::move(start));
    if (walk.stable)
        return {true, walk.steps, std::nullopt};
    return {false, walk.steps, DynamicsCycle{walk.cycleStart, walk.period}};
}

// The swap method's first matching of the row's instance, and the instance itself.
std::pair<Instance, Matching> greedyOf(const TrialResult& r)
{
    auto tables = std::make_unique<PreferenceTables>();
    drawInstance(*tables, r.n, r.model, r.seed);
    greedyInitialMatching(*tables);
    return {drawnInstance(r.n, r.model, r.seed), currentMatching(*tables)};
}

std::vector<TrialResult> runAll(const ExperimentPlan& plan, ExperimentStatistics& statistics)
{
    std::vector<TrialResult> results;
    const Expected<std::size_t> done = runExperiment(plan, std::atomic<bool>{false}, [&](const TrialResult& r) {
        results.push_back(r);
        statistics.add(r);
        return true;
    });
    EXPECT_TRUE(done);
    return results;
}

TEST(ExperimentDynamicsPlan, LowestOrderCyclesAreThoseOfFollowingEveryMove)
{
    ExperimentPlan plan;
    plan.sizes = {4, 6, 9};
    plan.trials = 60;
    plan.seed = 5;
    plan.jobs = 2;
    plan.dynamics = {DynamicsKind::RandomSwap, DynamicsKind::BestResponse};
    plan.maxSteps = 100000;
    plan.dynamicsPlan.order = DynamicsOrder::First;
    ExperimentStatistics statistics(plan.maxSwaps);
    const std::vector<TrialResult> results = runAll(plan, statistics);
    ASSERT_EQ(results.size(), 180u);

    std::map<int, std::size_t> cycled; // by n, counted by following the moves
    std::map<int, std::size_t> stable;
    for (const TrialResult& r : results) {
        const auto [instance, greedy] = greedyOf(r);
        const Followed followed = followLowestPairs(instance, greedy);
        const TrialDynamics& d = r.dynamics.front();
        SCOPED_TRACE("n = " + std::to_string(r.n) + ", trial " + std::to_string(r.trial));
        EXPECT_TRUE(d.deterministic);
        EXPECT_EQ(d.stable, followed.stable);
        EXPECT_EQ(d.cycle, followed.cycle);
        if (followed.stable)
            EXPECT_EQ(d.steps, followed.steps);
        else
            EXPECT_GE(d.steps, followed.cycle->start + followed.cycle->period);
        cycled[r.n] += followed.cycle ? 1u : 0u;
        stable[r.n] += followed.stable ? 1u : 0u;
        // The row reads back with its cycle columns, as the plan's CSV has them.
        const std::string row = csvRow(r);
        const Expected<TrialResult> read = readCsvRow(row.substr(0, row.size() - 1), plan);
        ASSERT_TRUE(read) << read.error().message << "\n" << row;
        EXPECT_TRUE(read->sameFigures(r));
    }
    std::size_t cycles = 0;
    std::ostringstream table;
    printSummary(table, statistics.summaries());
    const nlohmann::json json = summaryJsonValue(statistics.summaries(), experimentLine(plan));
    EXPECT_NE(table.str().find("cycled runs"), std::string::npos) << table.str();
    for (const SizeSummary& s : statistics.summaries()) {
        // The table's line of the random swap at this n ends with "K of N" cycled runs.
        const std::string cycledText = std::to_string(cycled[s.n]) + " of " + std::to_string(s.trials);
        std::istringstream lines(table.str());
        bool found = false;
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string name;
            int n = 0;
            if (words >> name >> n && name == "random-swap" && n == s.n)
                found = line.ends_with(" " + cycledText);
        }
        EXPECT_TRUE(found) << "n = " << s.n << ": " << cycledText << "\n" << table.str();
        const DynamicsSummary& swaps = s.dynamics.front();
        EXPECT_TRUE(swaps.deterministic);
        EXPECT_EQ(swaps.cycledRuns, cycled[s.n]) << "n = " << s.n;
        EXPECT_EQ(swaps.stableRuns, stable[s.n]) << "n = " << s.n;
        // Neither stable nor cut by the limit: a cycled run counts as reaching none.
        EXPECT_DOUBLE_EQ(swaps.places.back().value, static_cast<double>(s.trials - stable[s.n]) / static_cast<double>(s.trials));
        cycles += cycled[s.n];
    }
    for (const nlohmann::json& size : json["sizes"])
        EXPECT_EQ(size["dynamics"]["random-swap"]["cycled_runs"], cycled[size["n"].get<int>()]);
    EXPECT_GT(cycles, 0u) << "no instance cycled: the test shows nothing";
    EXPECT_LT(cycles, results.size());
}

TEST(ExperimentDynamicsPlan, RandomOrderLooksForNoCycle)
{
    ExperimentPlan plan;
    plan.sizes = {6};
    plan.trials = 20;
    plan.dynamics = {DynamicsKind::RandomSwap};
    ExperimentStatistics statistics(plan.maxSwaps);
    for (const TrialResult& r : runAll(plan, statistics)) {
        EXPECT_FALSE(r.dynamics.front().deterministic);
        EXPECT_FALSE(r.dynamics.front().cycle);
    }
    EXPECT_FALSE(statistics.summaries().front().dynamics.front().deterministic);
    std::ostringstream table;
    printSummary(table, statistics.summaries());
    EXPECT_EQ(table.str().find("cycled"), std::string::npos) << table.str();
    const nlohmann::json json = summaryJsonValue(statistics.summaries(), experimentLine(plan));
    EXPECT_TRUE(json["sizes"][0]["dynamics"]["random-swap"]["cycled_runs"].is_null());
}

// From a stable optimum nothing is left to resolve: no step, and the place and costs of the
// optimum, which Gale–Shapley with either side proposing finds on its own.
TEST(ExperimentDynamicsPlan, AStableOptimumAsTheStartMakesNoStep)
{
    for (const DynamicsStartKind start : {DynamicsStartKind::MenOptimal, DynamicsStartKind::WomenOptimal}) {
        ExperimentPlan plan;
        plan.sizes = {5, 8};
        plan.trials = 15;
        plan.dynamics = {DynamicsKind::RandomSwap, DynamicsKind::RothVandeVate, DynamicsKind::BestResponse};
        plan.dynamicsPlan.start = start;
        ExperimentStatistics statistics(plan.maxSwaps);
        for (const TrialResult& r : runAll(plan, statistics)) {
            const Instance instance = drawnInstance(r.n, r.model, r.seed);
            const Instance& proposing = start == DynamicsStartKind::MenOptimal ? instance : transposed(instance);
            auto tables = std::make_unique<PreferenceTables>();
            applyInstance(*tables, proposing);
            static_cast<void>(runGaleShapley(*tables));
            const MatchingCosts optimum = matchingCosts(*tables, currentMatching(*tables));
            for (const TrialDynamics& d : r.dynamics) {
                SCOPED_TRACE(startName(start) + ", " + dynamicsName(d.kind) + ", trial " + std::to_string(r.trial));
                EXPECT_EQ(d.steps, 0);
                EXPECT_TRUE(d.stable);
                ASSERT_TRUE(d.costs);
                // Costs of the transposed instance are the other side's.
                EXPECT_EQ(start == DynamicsStartKind::MenOptimal ? d.costs->men : d.costs->women, optimum.men);
                EXPECT_EQ(start == DynamicsStartKind::MenOptimal ? d.costs->women : d.costs->men, optimum.women);
                const StablePlace optimumPlace = start == DynamicsStartKind::MenOptimal ? StablePlace::MenOptimal
                                                                                        : StablePlace::WomenOptimal;
                EXPECT_TRUE(d.place == optimumPlace || d.place == StablePlace::Only) << placeName(d.place);
            }
            const std::string row = csvRow(r);
            EXPECT_TRUE(readCsvRow(row.substr(0, row.size() - 1), plan)) << row;
        }
    }
}

} // namespace
} // namespace stablematch
