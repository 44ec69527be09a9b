#include "engine/gale_shapley.h"
#include "support/analysis_instances.h"
#include "support/instances.h"
#include "window_model/gale_shapley_replay.h"
#include "window_model/gale_shapley_rounds.h"
#include "window_model/proposal_lists.h"

#include <gtest/gtest.h>

#include <set>

namespace stablematch {
namespace {

using testing::sampleInstance;

// The five men and five women of the example "Rounds and rejections" (examples/), as rank
// matrices: Adam's list is Bea, Eve, Dora, Cleo, Ann, so he ranks Ann 5th and Bea 1st.
Instance roundsExample()
{
    return Instance{5,
                    {5, 1, 4, 3, 2, 5, 2, 4, 1, 3, 5, 1, 3, 2, 4, 3, 1, 5, 4, 2, 1, 4, 3, 5, 2},
                    {4, 2, 1, 5, 3, 5, 4, 2, 1, 3, 1, 3, 4, 5, 2, 3, 5, 4, 1, 2, 5, 4, 2, 1, 3}};
}

const PeopleNames ExampleNames{{"Adam", "Bob", "Carl", "Dan", "Eric"}, {"Ann", "Bea", "Cleo", "Dora", "Eve"}};

struct RoundsCase {
    const char* name;
    Instance instance;
    ProposingSide side;
};

class GaleShapleyRoundsEnd : public ::testing::TestWithParam<RoundsCase> {};

// Rounds and the engine's one-at-a-time run are two orders of the same proposals: whatever the
// order, each proposer ends at the same place down his list (the proposer-optimal partner), so
// the rounds must end on the engine's matching with every proposer as far down as there. On
// the way, each round's proposers are the ones free before it, a receiver once engaged stays
// engaged to someone she likes at least as well, and nobody is held twice.
TEST_P(GaleShapleyRoundsEnd, OnTheEnginesMatchingAfterTheSameProposals)
{
    const RoundsCase& row = GetParam();
    const GaleShapleyRounds rounds = galeShapleyRounds(row.instance, row.side);
    const GaleShapleyReplay replay = recordGaleShapley(row.instance, row.side);
    ASSERT_FALSE(rounds.rounds.empty());

    const ProposalBoard byRounds = boardAfterRounds(rounds, rounds.rounds.size());
    const ProposalBoard byProposals = boardAfter(replay, replay.proposals.size());
    EXPECT_EQ(byRounds.partner, row.side == ProposingSide::Men ? replay.final : inverseOf(replay.final));
    EXPECT_EQ(byRounds.proposedCount, byProposals.proposedCount);
    EXPECT_EQ(byRounds.partner, byProposals.partner);
    EXPECT_TRUE(freeProposers(byRounds).empty());

    const Instance proposing = proposingInstance(row.instance, row.side);
    std::vector<int> free = freeProposers(boardAfterRounds(rounds, 0));
    std::vector<int> heldRank(static_cast<std::size_t>(row.instance.n), row.instance.n + 1); // [receiver - 1]
    std::size_t made = 0;
    for (std::size_t r = 0; r < rounds.rounds.size(); ++r) {
        SCOPED_TRACE("round " + std::to_string(r + 1));
        const GaleShapleyRound& round = rounds.rounds[r];
        std::vector<int> proposers;
        for (const Proposal& proposal : round.proposals)
            proposers.push_back(proposal.man);
        EXPECT_EQ(proposers, free);
        made += round.proposals.size();
        std::set<int> held;
        for (int proposer = 1; proposer <= row.instance.n; ++proposer) {
            const int receiver = round.partner[static_cast<std::size_t>(proposer - 1)];
            if (receiver == 0)
                continue;
            EXPECT_TRUE(held.insert(receiver).second) << "receiver " << receiver << " held twice";
            const int rank = proposing.femaleRank(receiver, proposer);
            EXPECT_LE(rank, heldRank[static_cast<std::size_t>(receiver - 1)]);
            heldRank[static_cast<std::size_t>(receiver - 1)] = rank;
        }
        free = freeAfter(round);
    }
    EXPECT_EQ(made, replay.proposals.size());
}

INSTANTIATE_TEST_SUITE_P(Instances, GaleShapleyRoundsEnd,
                         ::testing::Values(RoundsCase{"SampleMen", sampleInstance(), ProposingSide::Men},
                                           RoundsCase{"SampleWomen", sampleInstance(), ProposingSide::Women},
                                           RoundsCase{"ExampleMen", roundsExample(), ProposingSide::Men},
                                           RoundsCase{"ExampleWomen", roundsExample(), ProposingSide::Women},
                                           RoundsCase{"EightBlocksWomen", testing::blockInstance(4), ProposingSide::Women},
                                           RoundsCase{"Cyclic7Men", testing::cyclicInstance(7), ProposingSide::Men},
                                           RoundsCase{"Random12Men", testing::randomInstance(12, 7), ProposingSide::Men},
                                           RoundsCase{"Random12Women", testing::randomInstance(12, 7), ProposingSide::Women},
                                           RoundsCase{"Random119Men", testing::randomInstance(119, 11), ProposingSide::Men}),
                         [](const ::testing::TestParamInfo<RoundsCase>& row) { return std::string(row.param.name); });

// The example worked through by hand, the men proposing. Round 1: everyone proposes, Bea gets
// three offers and keeps Dan. Round 2: Dora leaves Bob for Carl. Round 3: Bea turns Bob down.
// Round 4: Eve leaves Adam for Bob. Round 5: Dora leaves Carl for Adam. Round 6: Cleo is free
// and takes Carl.
TEST(GaleShapleyRounds, OfTheExampleAsWorkedByHand)
{
    const GaleShapleyRounds rounds = galeShapleyRounds(roundsExample(), ProposingSide::Men);
    std::vector<std::vector<int>> proposing;
    std::vector<std::vector<int>> rejected;
    for (const GaleShapleyRound& round : rounds.rounds) {
        proposing.emplace_back();
        for (const Proposal& proposal : round.proposals)
            proposing.back().push_back(proposal.man);
        rejected.push_back(round.rejected);
    }
    EXPECT_EQ(proposing, (std::vector<std::vector<int>>{{1, 2, 3, 4, 5}, {1, 3}, {2}, {2}, {1}, {3}}));
    EXPECT_EQ(rejected, (std::vector<std::vector<int>>{{1, 3}, {2}, {2}, {1}, {3}, {}}));
    EXPECT_EQ(rounds.rounds.back().partner, (Matching{4, 5, 3, 2, 1}));

    EXPECT_EQ(roundText(rounds, 0, ExampleNames),
              "Round 1 of 6: proposing: Adam, Bob, Carl, Dan, Eric; rejected: Adam, Carl; still free: Adam, Carl");
    EXPECT_EQ(roundText(rounds, 1, ExampleNames), "Round 2 of 6: proposing: Adam, Carl; rejected: Bob; still free: Bob");
    EXPECT_EQ(roundText(rounds, 5), "Round 6 of 6: proposing: man 3; rejected: nobody; still free: nobody");
    const GaleShapleyRounds women = galeShapleyRounds(roundsExample(), ProposingSide::Women);
    EXPECT_EQ(roundText(women, 0, {{}, {"Ann", "", "Cleo", "Dora", "Eve"}}),
              "Round 1 of 3: proposing: Ann, woman 2, Cleo, Dora, Eve; rejected: Dora, Eve; still free: Dora, Eve");
    // A round of many: six of them by name, then how many more.
    const GaleShapleyRounds large = galeShapleyRounds(testing::randomInstance(12, 7), ProposingSide::Men);
    EXPECT_TRUE(roundText(large, 0).starts_with("Round 1 of " + std::to_string(large.rounds.size())
                                                + ": proposing: man 1, man 2, man 3, man 4, man 5, man 6 and 6 more;"))
        << roundText(large, 0);
}

// The lists of the sample after three proposals: man 1 holds woman 3, who turned man 3 down;
// man 3 is free and his second choice not yet tried.
TEST(ProposalBoard, MarksTheSampleAfterThreeProposals)
{
    const Instance instance = sampleInstance();
    const GaleShapleyReplay replay = recordGaleShapley(instance, ProposingSide::Men);
    const ProposalBoard board = boardAfter(replay, 3);
    EXPECT_EQ(board.proposedCount, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(board.justProposed, (std::vector<int>{3}));
    EXPECT_EQ(freeProposers(board), (std::vector<int>{3}));
    EXPECT_EQ(entryMark(board, instance, 1, 3), ListMark::Held);
    EXPECT_EQ(entryMark(board, instance, 2, 1), ListMark::Held);
    EXPECT_EQ(entryMark(board, instance, 3, 3), ListMark::Struck);
    EXPECT_EQ(entryMark(board, instance, 3, 2), ListMark::Open);
    EXPECT_EQ(entryMark(board, instance, 1, 1), ListMark::Open);
    EXPECT_TRUE(boardAfter(replay, 0).justProposed.empty());
    EXPECT_EQ(freeProposers(boardAfter(replay, 0)), (std::vector<int>{1, 2, 3}));
}

// A proposer left by the receiver he held has her struck through, as one turned down does.
TEST(ProposalBoard, StrikesAnEngagementThatWasBroken)
{
    const Instance instance = roundsExample();
    const GaleShapleyRounds rounds = galeShapleyRounds(instance, ProposingSide::Men);
    const ProposalBoard afterTwo = boardAfterRounds(rounds, 2);
    EXPECT_EQ(afterTwo.justProposed, (std::vector<int>{1, 3}));
    EXPECT_EQ(entryMark(afterTwo, instance, 2, 4), ListMark::Struck); // Dora left Bob for Carl
    EXPECT_EQ(entryMark(afterTwo, instance, 3, 4), ListMark::Held);
    EXPECT_EQ(entryMark(afterTwo, instance, 3, 2), ListMark::Struck); // Bea turned Carl down
    EXPECT_EQ(freeProposers(afterTwo), (std::vector<int>{2}));
}

TEST(PreferenceLists, ListEachPersonsChoicesInOrder)
{
    const Instance proposing = proposingInstance(roundsExample(), ProposingSide::Men);
    EXPECT_EQ(preferenceLists(proposing, false)[0], (std::vector<int>{2, 5, 4, 3, 1})); // Adam: Bea, Eve, Dora, …
    EXPECT_EQ(preferenceLists(proposing, true)[0], (std::vector<int>{3, 2, 5, 1, 4}));  // Ann: Carl, Bob, Eric, …
    const Instance women = proposingInstance(roundsExample(), ProposingSide::Women);
    EXPECT_EQ(preferenceLists(women, false)[0], (std::vector<int>{3, 2, 5, 1, 4}));
}

} // namespace
} // namespace stablematch
