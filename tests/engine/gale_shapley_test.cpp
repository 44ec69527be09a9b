#include "engine/blocking_pairs.h"
#include "engine/gale_shapley.h"
#include "engine/random_instance.h"
#include "support/instances.h"

#include <gtest/gtest.h>

#include <set>

namespace stablematch {
namespace {

TEST(GaleShapley, LeavesItsWorkingListsAsDescribed)
{
    auto tables = testing::makeTables(testing::SampleMale, testing::SampleFemale);
    EXPECT_EQ(runGaleShapley(*tables), 3);
    // Man 1 ranks woman 3 first, woman 1 second, woman 2 third; he was accepted at once.
    EXPECT_EQ(cell(tables->maleWork, 1, 1), 3);
    EXPECT_EQ(cell(tables->maleWork, 1, 2), 1);
    EXPECT_EQ(cell(tables->maleWork, 1, 3), 2);
    EXPECT_EQ(cell(tables->maleWork, 1, 4), 1);
    // Man 3 was rejected by woman 3 (his first) and accepted by woman 2 (his second).
    EXPECT_EQ(cell(tables->maleWork, 3, 4), 2);
    for (int woman = 1; woman <= 3; ++woman)
        EXPECT_EQ(cell(tables->femaleList, woman, 4), 4) << "sentinel of woman " << woman;
    EXPECT_EQ(cell(tables->femaleList, 2, 1), 3); // woman 2 ranks man 3 first
    for (int man = 1; man <= 3; ++man)
        EXPECT_EQ(tables->pairTable[1][static_cast<std::size_t>(man)], womanOf(*tables, man));
}

// On every random instance the result is a perfect, stable matching, and the count of
// accepted proposals is at least n.
TEST(GaleShapley, GivesAStableMatchingOnRandomInstances)
{
    auto tables = std::make_unique<PreferenceTables>();
    auto generator = RandomGenerator::reproducible(2024);
    for (const int n : {1, 2, 3, 7, 20, 64, MaxPeople, 300, 64}) { // the tables grow, then hold a smaller n
        for (int trial = 0; trial < 20; ++trial) {
            generateRandomInstance(*tables, n, generator);
            const int count = runGaleShapley(*tables);
            EXPECT_GE(count, n);
            std::set<int> women;
            for (int man = 1; man <= n; ++man)
                women.insert(womanOf(*tables, man));
            ASSERT_EQ(static_cast<int>(women.size()), n);
            ASSERT_EQ(*women.begin(), 1);
            ASSERT_EQ(*women.rbegin(), n);
            ASSERT_EQ(countBlockingPairs(*tables), 0) << "n = " << n << ", trial " << trial;
        }
    }
}

// Gale-Shapley reading an instance's ranks (as the analysis runs it, without the matrices in
// its tables) proposes exactly as it does in the window's tables.
TEST(GaleShapley, OnAnInstanceProposesAsInTheTables)
{
    auto generator = RandomGenerator::reproducible(77);
    for (const int n : {1, 2, 5, MaxPeople, MaxPeople + 1, 400}) { // femaleList is kept up to MaxPeople
        for (int trial = 0; trial < 5; ++trial) {
            const Instance instance = randomInstance(n, generator);
            auto tables = tablesFor(instance);
            const GaleShapleyCounts counts = runGaleShapleyCounted(*tables);
            const GaleShapleyRun run = galeShapleyOn(instance);
            EXPECT_EQ(run.matching, currentMatching(*tables)) << "n = " << n << ", trial " << trial;
            EXPECT_EQ(run.acceptedProposals, counts.accepted);
            EXPECT_EQ(run.proposals, counts.proposals);
        }
    }
}

struct ProposalCase {
    const char* name;
    testing::Rows male;
    testing::Rows female;
    int accepted;
    int proposals;
};

class GaleShapleyProposals : public ::testing::TestWithParam<ProposalCase> {};

// Accepted proposals and proposals in all come from the same loop; the uncounted function
// returns the accepted ones and leaves the same matching.
TEST_P(GaleShapleyProposals, CountsAcceptedAndRefusedProposals)
{
    const ProposalCase& c = GetParam();
    auto counted = testing::makeTables(c.male, c.female);
    auto plain = testing::makeTables(c.male, c.female);
    const GaleShapleyCounts counts = runGaleShapleyCounted(*counted);
    EXPECT_EQ(counts.accepted, c.accepted);
    EXPECT_EQ(counts.proposals, c.proposals);
    EXPECT_EQ(runGaleShapley(*plain), c.accepted);
    EXPECT_TRUE(*counted == *plain);
}

INSTANTIATE_TEST_SUITE_P(
    Instances, GaleShapleyProposals,
    ::testing::Values(
        // Man 3 asks woman 3 first, who keeps man 1, then woman 2, who takes him.
        ProposalCase{"Sample", testing::SampleMale, testing::SampleFemale, 3, 4},
        // Everyone agrees: man k is turned down by the k - 1 women before his own.
        ProposalCase{"CommonLists",
                     {{1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}},
                     {{1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}},
                     4,
                     10},
        // Each man's first choice is a different woman: nobody is ever turned down.
        ProposalCase{"DistinctFirstChoices",
                     {{1, 2, 3, 4}, {4, 1, 2, 3}, {3, 4, 1, 2}, {2, 3, 4, 1}},
                     {{1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}},
                     4,
                     4},
        // The women prefer every newcomer: no proposal is turned down, but men are left for
        // newcomers and propose again, so the accepted proposals exceed n.
        ProposalCase{"EachNewcomerPreferred", {{1, 2, 3}, {1, 2, 3}, {1, 3, 2}}, {{3, 2, 1}, {3, 2, 1}, {3, 2, 1}}, 6, 6}),
    [](const ::testing::TestParamInfo<ProposalCase>& row) { return std::string(row.param.name); });

TEST(BlockingPairs, CountsEveryPairThatPrefersEachOther)
{
    // Both men rank woman 1 first and both women rank man 1 first; matching man 1 with
    // woman 2 leaves exactly the pair (man 1, woman 1) blocking.
    auto tables = testing::makeTables({{1, 2}, {1, 2}}, {{1, 2}, {1, 2}});
    tables->pairTable[2][1] = 2;
    tables->pairTable[2][2] = 1;
    EXPECT_EQ(countBlockingPairs(*tables), 1);
    tables->pairTable[2][1] = 1;
    tables->pairTable[2][2] = 2;
    EXPECT_EQ(countBlockingPairs(*tables), 0);
}

} // namespace
} // namespace stablematch
