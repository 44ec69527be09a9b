#include "analysis/matching_costs.h"
#include "engine/blocking_pairs.h"
#include "engine/instance.h"
#include "support/analysis_instances.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace stablematch {
namespace {

// The 3 × 3 sample file: man 1 ranks women 2 3 1, man 2 1 2 3, man 3 3 2 1; woman 1 ranks
// men 1 3 2, woman 2 2 3 1, woman 3 1 2 3.
const Instance Sample{3, {2, 3, 1, 1, 2, 3, 3, 2, 1}, {1, 3, 2, 2, 3, 1, 1, 2, 3}};

struct CostRow {
    const char* name;
    Matching matching;
    MatchingCosts costs;
    std::vector<BlockingPair> blocking;
};

void PrintTo(const CostRow& row, std::ostream* out) { *out << row.name; }

class MatchingCostsTest : public ::testing::TestWithParam<CostRow> {};

TEST_P(MatchingCostsTest, CostsAndBlockingPairs)
{
    EXPECT_EQ(matchingCosts(Sample, GetParam().matching), GetParam().costs);
    EXPECT_EQ(blockingPairs(Sample, GetParam().matching), GetParam().blocking);
    EXPECT_EQ(isStable(Sample, GetParam().matching), GetParam().blocking.empty());
}

INSTANTIATE_TEST_SUITE_P(Sample, MatchingCostsTest,
                         ::testing::Values(
                             // men 2+2+1, women 1+3+3; man 1 and woman 3 rank each other first.
                             CostRow{"identity", {1, 2, 3}, {5, 7, 12, 2, 3}, {{1, 3}}},
                             // men 1+1+2, women 1+3+1: everyone who could do better is refused.
                             CostRow{"stable", {3, 1, 2}, {4, 5, 9, 1, 3}, {}},
                             CostRow{"women_ahead", {1, 3, 2}, {7, 4, 11, 3, 3}, {{1, 3}}},
                             // every man with his last choice, every woman with her second.
                             CostRow{"three_blocking", {2, 3, 1}, {9, 6, 15, 3, 3}, {{1, 1}, {1, 3}, {3, 2}}}),
                         [](const auto& row) { return std::string(row.param.name); });

// The engine counts blocking pairs on its own tables: both must agree on any matching.
TEST(BlockingPairsList, AgreesWithTheEngineCount)
{
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        const Instance instance = testing::randomInstance(1 + static_cast<int>(seed % 12), seed);
        Matching matching(static_cast<std::size_t>(instance.n));
        std::iota(matching.begin(), matching.end(), 1);
        std::shuffle(matching.begin(), matching.end(), std::mt19937(seed));
        auto tables = tablesFor(instance);
        setMatching(*tables, matching);
        EXPECT_EQ(static_cast<int>(blockingPairs(instance, matching).size()), countBlockingPairs(*tables)) << "seed " << seed;
    }
}

} // namespace
} // namespace stablematch
