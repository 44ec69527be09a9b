// Gale-Shapley and the greedy matching as the analysis runs them, reading the instance
// (windows of the men's lists, one copied row at a time), against the window's versions,
// which build the men's lists and the copy of the male matrix in the tables.
#include "engine/gale_shapley.h"
#include "engine/greedy_matching.h"
#include "engine/instance.h"
#include "support/instances.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace stablematch {
namespace {

struct ReadingCase {
    const char* name;
    int n;
    std::uint32_t seed;
    bool sameMenLists = false; // every man's list is the first man's
};

Instance instanceOf(const ReadingCase& row)
{
    Instance instance = testing::randomInstance(row.n, row.seed);
    if (row.sameMenLists)
        testing::giveEveryManTheFirstMansList(instance);
    return instance;
}

class InstanceReadingTest : public ::testing::TestWithParam<ReadingCase> {};

// The same proposals, accepted and in all, and the same matching. With the same list for
// every man, the men settle at ranks 1 to n and propose n(n + 1) / 2 times: windows of 64
// ranks refill.
TEST_P(InstanceReadingTest, GaleShapleyProposesAsInTheTables)
{
    const Instance instance = instanceOf(GetParam());
    auto tables = tablesFor(instance);
    const GaleShapleyCounts counts = runGaleShapleyCounted(*tables);
    const GaleShapleyRun run = galeShapleyOn(instance);
    EXPECT_EQ(run.matching, currentMatching(*tables));
    EXPECT_EQ(run.acceptedProposals, counts.accepted);
    EXPECT_EQ(run.proposals, counts.proposals);
    if (GetParam().sameMenLists) {
        EXPECT_EQ(run.proposals, GetParam().n * (GetParam().n + 1) / 2);
    }
}

// The same matching and the examined flags cleared, without maleWork.
TEST_P(InstanceReadingTest, GreedyMatchingChoosesAsOnTheCopy)
{
    const Instance instance = instanceOf(GetParam());
    auto copied = swapTablesFor(instance);
    greedyInitialMatching(*copied);
    auto read = workTablesFor(instance.n);
    read->pairTable[1].assign(read->pairTable[1].size(), 1);
    greedyInitialMatching(*read, instance);
    EXPECT_EQ(currentMatching(*read), currentMatching(*copied));
    for (int man = 1; man <= instance.n; ++man)
        EXPECT_FALSE(isExamined(*read, man)) << "man " << man;
    EXPECT_LE(read->maleWork.side(), TableBound + 1) << "maleWork keeps the window's size";
}

INSTANTIATE_TEST_SUITE_P(SizesAndSeeds, InstanceReadingTest,
                         ::testing::Values(ReadingCase{"n1_seed1", 1, 1}, ReadingCase{"n2_seed3", 2, 3},
                                           ReadingCase{"n64_seed2", 64, 2}, ReadingCase{"n65_seed5", 65, 5},
                                           ReadingCase{"n500_seed7", 500, 7}, ReadingCase{"n1500_seed1", 1500, 1},
                                           ReadingCase{"same_lists_n100", 100, 4, true},
                                           ReadingCase{"same_lists_n700", 700, 8, true}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace stablematch
