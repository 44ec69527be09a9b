/*
 * Tests the random instance generator and the parts it rests on: mapping a uniform value or its 24
 * raw bits to a column in 1..n, a Mersenne Twister that must match std::mt19937, a generator of
 * floats in [0, 1), and the growable Table. generateRandomInstance gives every row of malePref and
 * femalePref one permutation, copies malePref into maleWork and writes only rows and columns 1..n.
 * With the same reproducible seed, randomInstance draws the same ranks without tables, and a
 * reseed falls between the two matrices.
 */
#include "engine/random_instance.h"

#include "support/instances.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace stablematch {
namespace {

TEST(DrawColumn, StaysWithinOneToNEvenAtTheGeneratorsExtremes)
{
    const float largest = 16777215.0f / 16777216.0f; // the largest value the generator gives
    // The expected columns follow floor(n × u) + 1: n = 5, u = 0.79 gives 3.95, so column 4. u =
    // 1.0, which the generator never returns, still yields 119 rather than 120, so the result is
    // held at n.
    const std::vector<std::tuple<int, float, int>> cases{
        {1, 0.0f, 1},        {1, largest, 1},         {5, 0.0f, 1},     {5, 0.2f, 2}, {5, 0.79f, 4}, {5, largest, 5},
        {119, largest, 119}, {119, 0.99999994f, 119}, {119, 1.0f, 119},
    };
    for (const auto& [n, u, column] : cases)
        EXPECT_EQ(drawColumn(n, u), column) << "n = " << n << ", u = " << u;
}

// The column from the generator's 24 bits in whole numbers is the column from the float,
// for every value the generator can give.
TEST(DrawColumn, FromBitsIsTheColumnFromTheFloatForEveryValue)
{
    for (const int n : {1, 2, 7, 119, 2000, MaxHeadlessPeople}) {
        // For n = 119 every one of the 2^24 bit patterns is checked; the other sizes step by 61 to
        // keep the run short.
        for (std::uint32_t bits = 0; bits < (1u << 24); bits += n == 119 ? 1 : 61) {
            // Values below 2^24 and a power-of-two scale are both exact in float, so u carries no
            // rounding of its own.
            const float u = static_cast<float>(bits) * (1.0f / 16777216.0f);
            ASSERT_EQ(drawColumnFromBits(n, bits), drawColumn(n, u)) << "n = " << n << ", bits = " << bits;
        }
    }
}

struct TwisterSeed {
    const char* name;
    std::vector<std::uint32_t> sequence; // one value: seeded with it; more: a seed sequence
};

class MersenneTwisterSeeds : public ::testing::TestWithParam<TwisterSeed> {};

TEST_P(MersenneTwisterSeeds, GivesWhatTheStandardEngineGives)
{
    const std::vector<std::uint32_t>& values = GetParam().sequence;
    // With one value both engines are built from it; with more, that seed is replaced by seeding
    // each engine from its own seed_seq over all the values.
    MersenneTwister ours(values.front());
    std::mt19937 standard(values.front());
    if (values.size() > 1) {
        std::seed_seq forOurs(values.begin(), values.end());
        std::seed_seq forStandard(values.begin(), values.end());
        ours.seed(forOurs);
        standard.seed(forStandard);
    }
    // mt19937 regenerates its 624-word state every 624 outputs, so the comparison also covers
    // values drawn after regeneration, not just the first state.
    for (int i = 0; i < 5000; ++i) // several twists
        ASSERT_EQ(ours(), standard()) << "number " << i;
}

INSTANTIATE_TEST_SUITE_P(Seeds, MersenneTwisterSeeds,
                         ::testing::Values(TwisterSeed{"Default", {5489u}}, TwisterSeed{"Zero", {0u}},
                                           TwisterSeed{"Largest", {0xffffffffu}}, TwisterSeed{"Sequence", {7u, 1u}},
                                           TwisterSeed{"LongSequence", {1u, 2u, 3u, 4u, 5u}}),
                         [](const ::testing::TestParamInfo<TwisterSeed>& row) { return std::string(row.param.name); });

TEST(RandomGenerator, GivesValuesInTheHalfOpenUnitInterval)
{
    RandomGenerator generator;
    for (int i = 0; i < 100000; ++i) {
        const float u = generator.next();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
    }
}

std::vector<int> row(const Table& table, int i, int n)
{
    // Column 0 and columns past n are skipped because the tables are indexed from 1 and can be
    // wider than n.
    return {table[static_cast<std::size_t>(i)].begin() + 1, table[static_cast<std::size_t>(i)].begin() + 1 + n};
}

class RandomInstanceOfSize : public ::testing::TestWithParam<int> {};

TEST_P(RandomInstanceOfSize, EveryRowRanksEveryoneOnceAndMaleWorkCopiesTheMen)
{
    const int n = GetParam();
    auto tables = std::make_unique<PreferenceTables>();
    RandomGenerator generator;
    // Reusing one set of tables shows that each run rewrites rows 1..n fully instead of relying on
    // zeroed cells.
    for (int run = 0; run < 3; ++run) { // later runs overwrite the earlier matrices
        generateRandomInstance(*tables, n, generator);
        ASSERT_EQ(tables->n, n);
        for (int i = 1; i <= n; ++i) {
            EXPECT_TRUE(testing::ranksEachOnce(row(tables->malePref, i, n))) << "male row " << i;
            EXPECT_TRUE(testing::ranksEachOnce(row(tables->femalePref, i, n))) << "female row " << i;
            EXPECT_EQ(row(tables->maleWork, i, n), row(tables->malePref, i, n));
        }
    }
}

// The instance drawn without the tables holds the ranks the tables get from the same seed
// (a seed names the same instance however it is drawn), beyond the window's sizes too.
TEST_P(RandomInstanceOfSize, DrawnWithoutTheTablesIsTheTablesInstance)
{
    for (const std::uint64_t seed : {1u, 2u, 12345u}) {
        const int n = GetParam() * 3;
        auto tables = std::make_unique<PreferenceTables>();
        auto viaTables = RandomGenerator::reproducible(seed);
        generateRandomInstance(*tables, n, viaTables);
        auto direct = RandomGenerator::reproducible(seed);
        // Two generators from one seed stay in step only if both paths make the same draws; one
        // extra or missing draw would shift every later rank.
        const Instance instance = randomInstance(n, direct);
        EXPECT_EQ(instance, instanceOf(*tables)) << "n " << n << ", seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, RandomInstanceOfSize, ::testing::Values(1, 2, 5, 37, MaxPeople));

TEST(RandomInstance, SizeOneTakesExactlyOneDrawForEachMatrix)
{
    auto tables = std::make_unique<PreferenceTables>();
    auto generator = RandomGenerator::reproducible(7);
    auto expected = RandomGenerator::reproducible(7);
    generateRandomInstance(*tables, 1, generator);
    EXPECT_EQ(cell(tables->malePref, 1, 1), 1);
    EXPECT_EQ(cell(tables->femalePref, 1, 1), 1);
    // The expected stream mirrors generation: one draw for the 1 × 1 male matrix, a reseed, then
    // one for the female matrix. If generation drew more or fewer, the next values would differ.
    static_cast<void>(expected.next());
    expected.reseed();
    static_cast<void>(expected.next());
    EXPECT_EQ(generator.next(), expected.next());
}

TEST(RandomInstance, LeavesCellsBeyondNAsTheyWere)
{
    auto tables = std::make_unique<PreferenceTables>();
    for (auto* table : {&tables->malePref, &tables->femalePref, &tables->maleWork})
        table->fill(77);
    RandomGenerator generator;
    generateRandomInstance(*tables, 4, generator);
    for (const auto* table : {&tables->malePref, &tables->femalePref, &tables->maleWork}) {
        EXPECT_EQ(cell(*table, 5, 1), 77);
        EXPECT_EQ(cell(*table, 1, 5), 77);
        EXPECT_EQ(cell(*table, 0, 0), 77);
        EXPECT_EQ(cell(*table, TableBound, TableBound), 77);
    }
}

TEST(Table, GrowsKeepingEveryCellItHeld)
{
    Table table;
    ASSERT_EQ(table.side(), TableBound + 1);
    for (int i = 0; i <= TableBound; ++i)
        setCell(table, i, TableBound - i, i + 1);
    table.growTo(500);
    ASSERT_EQ(table.side(), 500);
    for (int i = 0; i <= TableBound; ++i)
        EXPECT_EQ(cell(table, i, TableBound - i), i + 1);
    EXPECT_EQ(cell(table, 499, 499), 0);
    EXPECT_EQ(cell(table, 3, TableBound + 1), 0);
    table.growTo(10);
    EXPECT_EQ(table.side(), 500) << "never shrinks";
}

TEST(RandomInstance, FirstMaleMatrixIsFixedAndTheClockDecidesTheFemaleMatrix)
{
    auto first = std::make_unique<PreferenceTables>();
    auto second = std::make_unique<PreferenceTables>();
    // Both generators are default-built. The test expects equal male matrices but different female
    // ones, so the start is fixed and the reseed between the matrices must differ from run to run.
    RandomGenerator firstStart;
    RandomGenerator secondStart;
    generateRandomInstance(*first, MaxPeople, firstStart);
    generateRandomInstance(*second, MaxPeople, secondStart);
    EXPECT_EQ(first->malePref, second->malePref);
    EXPECT_NE(first->femalePref, second->femalePref);
}

TEST(RandomInstance, ReproducibleGeneratorRepeatsBothMatricesOfEveryRun)
{
    auto first = std::make_unique<PreferenceTables>();
    auto second = std::make_unique<PreferenceTables>();
    auto firstGenerator = RandomGenerator::reproducible(42);
    auto secondGenerator = RandomGenerator::reproducible(42);
    for (int run = 0; run < 2; ++run) {
        generateRandomInstance(*first, 30, firstGenerator);
        generateRandomInstance(*second, 30, secondGenerator);
        EXPECT_EQ(first->malePref, second->malePref);
        EXPECT_EQ(first->femalePref, second->femalePref);
    }
    // If the reseed restarted the same stream, the two matrices would come out equal.
    EXPECT_NE(first->malePref, first->femalePref);
}

} // namespace
} // namespace stablematch
