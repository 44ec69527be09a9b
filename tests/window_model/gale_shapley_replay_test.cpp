/*
 * Tests the recorded Gale–Shapley replay for both proposing sides. The final matching and counts
 * are checked against the engine run on the instance tables, against the rotation poset's
 * women-optimal matching, and against the run on the transposed instance. Frames rebuilt at points
 * along the way are then checked to be partial matchings. A hand-worked sample checks the words
 * proposalText gives for each proposal. A table of cases checks the wording for free, preferring
 * and rejecting receivers, on either side, with full, partial or no names.
 */
#include "analysis/rotation_poset.h"
#include "engine/gale_shapley.h"
#include "support/analysis_instances.h"
#include "support/instances.h"
#include "window_model/gale_shapley_replay.h"

#include <gtest/gtest.h>

#include <set>

namespace stablematch {
namespace {

using testing::sampleInstance;

// One named instance for the parameterised suite; the name becomes the test's suffix.
struct ReplayCase {
    const char* name;
    Instance instance;
};

class GaleShapleyReplays : public ::testing::TestWithParam<ReplayCase> {};

// The recording watches the engine's own run: it ends on the engine's matching and counts,
// with the men proposing as the run does and with the women proposing (the women-optimal
// matching), and every frame on the way holds engagements that are a partial matching.
TEST_P(GaleShapleyReplays, EndOnTheEnginesMatchingAndCountsForBothSides)
{
    const Instance& instance = GetParam().instance;
    const GaleShapleyReplay men = recordGaleShapley(instance, ProposingSide::Men);
    const GaleShapleyReplay women = recordGaleShapley(instance, ProposingSide::Women);

    // currentMatching reads the tables only after runGaleShapleyCounted has run on them, so these
    // two calls must stay in this order.
    auto tables = tablesFor(instance);
    const GaleShapleyCounts counts = runGaleShapleyCounted(*tables);
    EXPECT_EQ(men.final, currentMatching(*tables));
    EXPECT_EQ(men.acceptedProposals, counts.accepted);
    EXPECT_EQ(static_cast<int>(men.proposals.size()), counts.proposals);

    // The rotation poset is built from the men-optimal matching; its women-optimal end must equal
    // what the women-proposing recording reached.
    const RotationPoset poset = rotationPoset(instance, men.final);
    EXPECT_EQ(women.final, poset.womenOptimal);
    // Women proposing is the same run as men proposing on the transposed instance, so the accepted
    // counts must agree.
    EXPECT_EQ(women.acceptedProposals, galeShapleyOn(transposed(instance)).acceptedProposals);

    for (const GaleShapleyReplay* replay : {&men, &women}) {
        const std::size_t last = replay->proposals.size();
        EXPECT_EQ(engagementsAfter(*replay, last), replay->final);
        EXPECT_EQ(acceptedAfter(*replay, last), replay->acceptedProposals);
        // An entry of 0 means the proposer holds nobody, so frame 0, before any proposal, is all
        // zeros, one entry per proposer.
        EXPECT_EQ(engagementsAfter(*replay, 0), Matching(static_cast<std::size_t>(instance.n), 0));
        // The step keeps the number of frames near 50. For example, last = 120 gives a step of 3
        // and frames 0, 3, …, 120; for last = 4 the step is 1 and every frame is checked. The
        // final frame is skipped when last is not a multiple of the step, but the checks above
        // already cover it.
        for (std::size_t made = 0; made <= last; made += 1 + last / 50) {
            const Matching held = engagementsAfter(*replay, made);
            std::set<int> engaged;
            for (const int woman : held) {
                if (woman != 0) {
                    // insert returns false when the woman is already in the set, which means two
                    // men hold her in this frame.
                    EXPECT_TRUE(engaged.insert(woman).second) << "frame " << made << ": woman " << woman << " held twice";
                }
            }
        }
    }
}

// The lambda names each instantiation after its case, so these names must stay unique and use only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Instances, GaleShapleyReplays,
                         ::testing::Values(ReplayCase{"Sample", sampleInstance()},
                                           ReplayCase{"EightBlocks", testing::blockInstance(4)},
                                           ReplayCase{"Cyclic7", testing::cyclicInstance(7)},
                                           ReplayCase{"Random12", testing::randomInstance(12, 7)},
                                           ReplayCase{"Random119", testing::randomInstance(119, 11)}),
                         [](const ::testing::TestParamInfo<ReplayCase>& row) { return std::string(row.param.name); });

// The sample worked through by hand: man 3 is turned down by woman 3, who keeps man 1.
TEST(GaleShapleyReplay, TellsEachProposalOfTheSampleInWords)
{
    const GaleShapleyReplay replay = recordGaleShapley(sampleInstance(), ProposingSide::Men);
    std::vector<std::string> lines;
    for (const Proposal& proposal : replay.proposals)
        lines.push_back(proposalText(proposal, replay.side));
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "man 1 proposes to woman 3 (his 1st choice); she is free and accepts",
                         "man 2 proposes to woman 1 (his 1st choice); she is free and accepts",
                         "man 3 proposes to woman 3 (his 1st choice); she holds man 1 and rejects him (rank 3 > 1)",
                         "man 3 proposes to woman 2 (his 2nd choice); she is free and accepts",
                     }));
    // After three proposals man 3 has just been rejected by woman 3, so his entry is 0. Men 1 and
    // 2 hold women 3 and 1, and two proposals were accepted.
    EXPECT_EQ(engagementsAfter(replay, 3), (Matching{3, 1, 0}));
    EXPECT_EQ(acceptedAfter(replay, 3), 2);
}

struct TextCase {
    const char* name;
    // Fields in order: proposer, receiver, proposer's choice number, current holder (0 if the
    // receiver is free), receiver's rank of the proposer, receiver's rank of the holder, and
    // whether she accepted. For example, {4, 2, 11, 6, 1, 2, true} reads "man 4 to woman 2, 11th
    // choice; she holds man 6 and prefers man 4 (rank 1 < 2)".
    Proposal proposal;
    ProposingSide side;
    const char* text;
    // Left empty, every person is shown by number. An empty string in the lists does the same for
    // that one person, as "man 1" in the last case.
    PeopleNames names = {};
};

class ProposalTexts : public ::testing::TestWithParam<TextCase> {};

// Each person by name where the instance names them, by number otherwise.
TEST_P(ProposalTexts, SayWhatTheReceiverDid)
{
    // The text is compared whole, so ordinal suffixes, pronouns for each side and the "free again"
    // tail must all match.
    EXPECT_EQ(proposalText(GetParam().proposal, GetParam().side, GetParam().names), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ProposalTexts,
    ::testing::Values(
        TextCase{"Free",
                 {4, 2, 3, 0, 5, 0, true},
                 ProposingSide::Men,
                 "man 4 proposes to woman 2 (his 3rd choice); she is free and accepts"},
        TextCase{"Prefers",
                 {4, 2, 11, 6, 1, 2, true},
                 ProposingSide::Men,
                 "man 4 proposes to woman 2 (his 11th choice); she holds man 6 and prefers man 4 (rank 1 < 2): man 6 is "
                 "free again"},
        TextCase{"Rejects",
                 {4, 2, 22, 6, 7, 2, false},
                 ProposingSide::Men,
                 "man 4 proposes to woman 2 (his 22nd choice); she holds man 6 and rejects him (rank 7 > 2)"},
        TextCase{"WomanFree",
                 {1, 3, 1, 0, 2, 0, true},
                 ProposingSide::Women,
                 "woman 1 proposes to man 3 (her 1st choice); he is free and accepts"},
        TextCase{"WomanPreferred",
                 {1, 3, 2, 5, 2, 4, true},
                 ProposingSide::Women,
                 "woman 1 proposes to man 3 (her 2nd choice); he holds woman 5 and prefers woman 1 (rank 2 < 4): woman 5 is "
                 "free again"},
        TextCase{"WomanRejected",
                 {1, 3, 113, 5, 9, 4, false},
                 ProposingSide::Women,
                 "woman 1 proposes to man 3 (her 113th choice); he holds woman 5 and rejects her (rank 9 > 4)"},
        TextCase{"NamedMenPrefers",
                 {2, 3, 2, 1, 1, 3, true},
                 ProposingSide::Men,
                 "Bob proposes to Cleo (his 2nd choice); she holds Adam and prefers Bob (rank 1 < 3): Adam is free again",
                 {{"Adam", "Bob", "Carl"}, {"Ann", "Bea", "Cleo"}}},
        TextCase{"PartlyNamedWomenRejected",
                 {3, 1, 2, 2, 3, 1, false},
                 ProposingSide::Women,
                 "Cleo proposes to man 1 (her 2nd choice); he holds Bea and rejects her (rank 3 > 1)",
                 {{"", "Bob", "Carl"}, {"Ann", "Bea", "Cleo"}}}),
    [](const ::testing::TestParamInfo<TextCase>& row) { return std::string(row.param.name); });

} // namespace
} // namespace stablematch
