// The worked examples: greedy matching, every matching printed after a swap, both counts and
// the Gale–Shapley result, on instances small enough to follow by hand.
#include "datafile/preference_file.h"
#include "engine/blocking_pairs.h"
#include "engine/gale_shapley.h"
#include "engine/greedy_matching.h"
#include "engine/swap_algorithm.h"
#include "support/fixtures.h"
#include "support/instances.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace stablematch {
namespace {

using testing::makeTables;
using testing::matching;
using testing::Rows;

class RecordingObserver final : public SwapObserver {
public:
    std::vector<std::vector<int>> printed;
    std::vector<int> countsShown;
    int endAfterSwaps = -1; // end the program once this many swaps were made

    void swapped(const PreferenceTables& tables, int swapCount) override
    {
        printed.push_back(matching(tables));
        EXPECT_EQ(swapCount, static_cast<int>(printed.size()));
    }
    Verdict stepEnded(int swapCount) override
    {
        countsShown.push_back(swapCount);
        return swapCount == endAfterSwaps ? Verdict::EndProgram : Verdict::Continue;
    }
};

struct Example {
    std::string name;
    Rows male;
    Rows female;
    std::int16_t limit;
    std::vector<int> greedy;
    std::vector<std::vector<int>> afterEachSwap;
    int steps;
    std::vector<int> galeShapley;
    int galeShapleyCount;
};

void PrintTo(const Example& example, std::ostream* out) { *out << example.name; }

class MatchingExample : public ::testing::TestWithParam<Example> {};

TEST_P(MatchingExample, FollowsTheMethodStepForStep)
{
    const Example& example = GetParam();
    auto tables = makeTables(example.male, example.female);

    greedyInitialMatching(*tables);
    EXPECT_EQ(matching(*tables), example.greedy);

    RecordingObserver observer;
    const SwapOutcome outcome = runSwapAlgorithm(*tables, example.limit, observer);
    EXPECT_EQ(observer.printed, example.afterEachSwap);
    EXPECT_EQ(outcome.swapCount, static_cast<int>(example.afterEachSwap.size()));
    EXPECT_EQ(outcome.steps, example.steps);
    EXPECT_EQ(static_cast<int>(observer.countsShown.size()), example.steps) << "the count is shown after every step";
    EXPECT_FALSE(outcome.programEnded);

    EXPECT_EQ(runGaleShapley(*tables), example.galeShapleyCount);
    EXPECT_EQ(matching(*tables), example.galeShapley);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, MatchingExample,
    ::testing::Values(
        Example{"OnePerson", {{1}}, {{1}}, 100, {1}, {}, 1, {1}, 1},
        // Men 3, 2, 1 are examined in turn without a swap.
        Example{"SampleFile", testing::SampleMale, testing::SampleFemale, 100, {3, 1, 2}, {}, 3, {3, 1, 2}, 3},
        // Man 2 swaps with man 1; man 4, then man 1 (the highest never examined) find nothing.
        Example{
            "FirstFourByFour", testing::FirstMale, testing::FirstFemale, 100, {1, 4, 3, 2}, {{4, 1, 3, 2}}, 5, {3, 1, 4, 2}, 6},
        // Man 4 swaps; man 4 again finds nothing; man 3 swaps, man 4 swaps again; then men
        // 4, 2 and 1 find nothing.
        Example{"SecondFourByFour",
                testing::SecondMale,
                testing::SecondFemale,
                100,
                {1, 3, 4, 2},
                {{2, 3, 4, 1}, {2, 3, 1, 4}, {4, 3, 1, 2}},
                7,
                {4, 3, 1, 2},
                6},
        Example{"LimitOneStopsAfterFirstSwap",
                testing::SecondMale,
                testing::SecondFemale,
                1,
                {1, 3, 4, 2},
                {{2, 3, 4, 1}},
                1,
                {4, 3, 1, 2},
                6},
        // A limit of 0 is only met by a step without a swap: the first step swaps, so it runs on.
        Example{"LimitZeroAfterASwapRunsOn",
                testing::SecondMale,
                testing::SecondFemale,
                0,
                {1, 3, 4, 2},
                {{2, 3, 4, 1}, {2, 3, 1, 4}, {4, 3, 1, 2}},
                7,
                {4, 3, 1, 2},
                6},
        Example{
            "LimitZeroWithoutASwapStopsAtOnce", testing::SampleMale, testing::SampleFemale, 0, {3, 1, 2}, {}, 1, {3, 1, 2}, 3}),
    [](const ::testing::TestParamInfo<Example>& row) { return row.param.name; });

TEST(SwapAlgorithm, FirstExampleEndsWithOneBlockingPairThatTheLoopNeverRevisits)
{
    auto tables = makeTables(testing::FirstMale, testing::FirstFemale);
    greedyInitialMatching(*tables);
    RecordingObserver observer;
    static_cast<void>(runSwapAlgorithm(*tables, 100, observer));
    // Man 3 (with woman 3) and woman 4 (with man 1) prefer each other.
    ASSERT_EQ(testing::matching(*tables), (std::vector<int>{4, 1, 3, 2}));
    EXPECT_LT(cell(tables->malePref, 3, 4), cell(tables->malePref, 3, 3));
    EXPECT_LT(cell(tables->femalePref, 4, 3), cell(tables->femalePref, 4, 1));
    EXPECT_EQ(countBlockingPairs(*tables), 1);
}

TEST(SwapAlgorithm, GreedyTakesTheBestFreeWomanInTurnAndClearsExaminedFlags)
{
    auto tables = makeTables(testing::FirstMale, testing::FirstFemale);
    for (int man = 1; man <= 4; ++man)
        tables->pairTable[1][static_cast<std::size_t>(man)] = 1;
    greedyInitialMatching(*tables);
    for (int man = 1; man <= 4; ++man)
        EXPECT_EQ(tables->pairTable[1][static_cast<std::size_t>(man)], 0);
    // Woman 1, taken by man 1, is marked n + 1 for every later man.
    for (int man = 2; man <= 4; ++man)
        EXPECT_EQ(cell(tables->maleWork, man, 1), 5);
}

TEST(SwapAlgorithm, EndingTheProgramStopsTheLoopAtOnce)
{
    auto tables = makeTables(testing::SecondMale, testing::SecondFemale);
    greedyInitialMatching(*tables);
    RecordingObserver observer;
    observer.endAfterSwaps = 2;
    const SwapOutcome outcome = runSwapAlgorithm(*tables, 100, observer);
    EXPECT_TRUE(outcome.programEnded);
    EXPECT_EQ(outcome.swapCount, 2);
    EXPECT_EQ(observer.printed.size(), 2u);
}

} // namespace
} // namespace stablematch

namespace stablematch {
namespace {

// An 8 × 8 instance, found by random search, whose swaps go round a cycle of ten matchings.
class CyclingInstance : public ::testing::Test {
protected:
    void SetUp() override
    {
        const Expected<Instance> loaded = loadPreferenceFile(testing::fixture("cycling_8.txt"));
        ASSERT_TRUE(loaded) << loaded.error().message;
        applyInstance(*tables, *loaded);
        greedyInitialMatching(*tables);
    }

    std::unique_ptr<PreferenceTables> tables = std::make_unique<PreferenceTables>();
    RecordingObserver observer;
};

TEST_F(CyclingInstance, StopsExactlyAtTheLimit)
{
    for (const std::int16_t limit : {std::int16_t{1}, std::int16_t{100}, std::int16_t{32767}}) {
        auto fresh = std::make_unique<PreferenceTables>(*tables);
        RecordingObserver counting;
        EXPECT_EQ(runSwapAlgorithm(*fresh, limit, counting).swapCount, limit);
    }
}

TEST_F(CyclingInstance, RepeatsTheSameMatchings)
{
    static_cast<void>(runSwapAlgorithm(*tables, 100, observer));
    ASSERT_EQ(observer.printed.size(), 100u);
    EXPECT_EQ(observer.printed[50], observer.printed[60]);
    EXPECT_NE(observer.printed[50], observer.printed[51]);
}

TEST_F(CyclingInstance, NegativeLimitNeverStopsTheLoop)
{
    observer.endAfterSwaps = 40000; // past anything a 16-bit limit could mean
    const SwapOutcome outcome = runSwapAlgorithm(*tables, -1, observer);
    EXPECT_TRUE(outcome.programEnded);
    EXPECT_EQ(outcome.swapCount, 40000);
}

} // namespace
} // namespace stablematch
