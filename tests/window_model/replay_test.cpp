/*
 * Checks Replay, which turns a run's RunRecord into frames: the greedy matching at 0, one frame
 * per swap, and Gale–Shapley's after the last swap when the run completed. Each frame has a
 * matching and a sentence explaining it. runFixture runs a fixture through runOnce with a TestHost
 * that keeps the record and every matching it saw. This lets the replayed frames be checked
 * against what the run produced. cycleNotice and stoppedText, the texts for a detected cycle and a
 * stopped run, are checked by table.
 */
#include "window_model/replay.h"

#include "run/run_once.h"
#include "support/fixtures.h"
#include "support/test_host.h"

#include <gtest/gtest.h>

#include <memory>

namespace stablematch {
namespace {

using testing::TestHost;

// Ends with a slash so a fixture's file name can be appended directly.
const std::string Fixtures = testing::fixturesFolder() + "/";

// Runs the fixture and gives the host that saw it, with the record and every matching.
std::unique_ptr<TestHost> runFixture(const std::string& file, const std::string& maxSwaps, int stopAt = -1)
{
    auto host = std::make_unique<TestHost>();
    host->boxes[Box::MaxSwaps] = maxSwaps;
    host->boxes[Box::FileName] = Fixtures + file;
    // Asks to stop once the OurAlgorithm count shows stopAt; the default of -1 never stops. The
    // case with limit "0" depends on this, because a zero limit never ends a cycling run by
    // itself.
    host->onEvents = [stopAt](TestHost& self) {
        if (stopAt >= 0 && self.labels[CountLabel::OurAlgorithm] == std::to_string(stopAt))
            self.stop = true;
    };
    auto tables = std::make_unique<PreferenceTables>();
    RandomGenerator generator = RandomGenerator::reproducible(3);
    // The outcome is not checked; whether the run completed or stopped is read later from
    // record.end.
    runOnce(*tables, generator, *host);
    return host;
}

// Frames in any order of access, forward, back and in jumps, give the run's matchings.
TEST(Replay, GivesEveryMatchingOfTheRunInAnyOrder)
{
    struct Case {
        std::string file;
        std::string maxSwaps;
        int stopAt;
    };
    for (const Case& run : {Case{"cycling_8.txt", "100", -1}, Case{"first_4x4.txt", "100", -1}, Case{"cycling_8.txt", "0", 5000},
                            Case{"cycling_119.txt", "700", -1}}) {
        SCOPED_TRACE(run.file + " limit " + run.maxSwaps);
        const auto host = runFixture(run.file, run.maxSwaps, run.stopAt);
        Replay replay(host->record);
        const RunRecord& record = *host->record;
        const bool completed = record.end == RunEnd::Completed;
        // Swaps plus the greedy frame, plus one Gale–Shapley frame if the run completed; for
        // example, 40 completed swaps give 42 frames.
        ASSERT_EQ(replay.frameCount(), record.swapCount + 1 + (completed ? 1 : 0));
        EXPECT_EQ(replay.lastSwapFrame(), record.swapCount);
        const int last = record.swapCount;
        // Visits ends, middle and neighbours out of order, some twice, so a frame's matching
        // cannot rely on the previous access. Indexes outside 0 to last are skipped; for example,
        // last / 2 - 1 is -1 when last is 0 or 1.
        for (const int index : {last, 0, 1, last / 2, last / 2 - 1, last - 1, 2, last, 0}) {
            if (index < 0 || index > last)
                continue;
            ASSERT_EQ(replay.matching(index), host->matchings[static_cast<std::size_t>(index)].second) << "frame " << index;
        }
        if (completed) {
            EXPECT_EQ(replay.frame(last + 1).kind, ReplayFrame::Kind::GaleShapley);
            EXPECT_EQ(replay.matching(last + 1), *record.galeShapley);
        }
        EXPECT_EQ(replay.frame(0).kind, ReplayFrame::Kind::Greedy);
    }
}

// Each swap's sentence says who was examined, whom he looked at, how both rank it, and
// frames inside the cycle say so.
TEST(Replay, ExplainsEachSwapFromTheInstance)
{
    const auto host = runFixture("cycling_8.txt", "60");
    Replay replay(host->record);
    const RunRecord& record = *host->record;
    // The cycling fixture must have its cycle found within 60 swaps, or the inCycle checks below
    // would mean nothing.
    ASSERT_TRUE(record.cycle.has_value());
    const Instance& instance = record.instance;
    for (int swap = 1; swap <= record.swapCount; ++swap) {
        const ReplayFrame frame = replay.frame(swap);
        ASSERT_EQ(frame.kind, ReplayFrame::Kind::Swap);
        EXPECT_EQ(frame.inCycle, swap >= record.cycle->start);
        const int man = frame.men[0];
        const int partner = frame.men[1];
        // Both partners are read from the matching before the swap: woman is the one man[1] held,
        // and former is the one the examined man held.
        const Matching& before = host->matchings[static_cast<std::size_t>(swap - 1)].second;
        const int woman = before[static_cast<std::size_t>(partner - 1)];
        const int former = before[static_cast<std::size_t>(man - 1)];
        // The examined man prefers her, and she prefers him to her partner.
        EXPECT_LT(instance.maleRank(man, woman), instance.maleRank(man, former));
        EXPECT_LT(instance.femaleRank(woman, man), instance.femaleRank(woman, partner));
        // Builds the expected sentence from the instance's own ranks. Only the sentence's start is
        // compared, because text may follow it, such as the note about being inside the cycle.
        const std::string expected = "Man " + std::to_string(man) + ", examined, looked at woman " + std::to_string(woman)
                                     + ", whom he ranks " + std::to_string(instance.maleRank(man, woman))
                                     + ", above his partner, woman " + std::to_string(former) + " (rank "
                                     + std::to_string(instance.maleRank(man, former)) + "); she ranks him "
                                     + std::to_string(instance.femaleRank(woman, man)) + ", above her partner, man "
                                     + std::to_string(partner) + " (rank " + std::to_string(instance.femaleRank(woman, partner))
                                     + "), so men " + std::to_string(man) + " and " + std::to_string(partner)
                                     + " exchanged partners.";
        const std::string said = replay.explanation(swap);
        EXPECT_EQ(said.substr(0, expected.size()), expected);
        // The cycle note must appear exactly on the frames from the cycle's start onward.
        EXPECT_EQ(said.find("Inside the cycle") != std::string::npos, frame.inCycle) << said;
    }
}

// Worked out by hand: the greedy matching is 1 4 3 2; men 4 and 3 find nobody who prefers
// them; man 2 ranks woman 1 first, above his partner woman 4, and woman 1 ranks him first,
// above her partner man 1, whom she ranks second.
TEST(Replay, FirstSwapOfTheFirst4x4ReadsAsWorkedOutByHand)
{
    const auto host = runFixture("first_4x4.txt", "100");
    Replay replay(host->record);
    EXPECT_EQ(replay.matching(0), (Matching{1, 4, 3, 2}));
    EXPECT_EQ(replay.explanation(1), "Man 2, examined, looked at woman 1, whom he ranks 1, above his partner, woman 4 "
                                     "(rank 2); she ranks him 1, above her partner, man 1 (rank 2), so men 2 and 1 "
                                     "exchanged partners.");
    // Men 2 and 1 exchanged partners, so man 1 now has woman 4 and man 2 has woman 1.
    EXPECT_EQ(replay.matching(1), (Matching{4, 1, 3, 2}));
    // rfind from position 0 returns 0 only when the text starts with that phrase.
    EXPECT_EQ(replay.explanation(0).rfind("The greedy matching", 0), 0U);
    // With names, each person keeps the number and gains the name; an unnamed one (woman 4)
    // stays a number.
    const PeopleNames names{{"Adam", "Bob", "Carl", "Dan"}, {"Ann", "Bea", "Cleo", ""}};
    EXPECT_EQ(replay.explanation(1, names),
              "Man 2 (Bob), examined, looked at woman 1 (Ann), whom he ranks 1, above his partner, woman 4 (rank 2); "
              "she ranks him 1, above her partner, man 1 (Adam) (rank 2), so men 2 (Bob) and 1 (Adam) exchanged "
              "partners.");
}

// The cycle's first two values show up in the notice as the swap it starts at and its period.
struct NoticeCase {
    std::string name;
    SwapCycle cycle;
    int maxSwaps;
    std::string expected;
};

void PrintTo(const NoticeCase& row, std::ostream* out) { *out << row.name; }

class CycleNotice : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(CycleNotice, SaysWhereTheCycleIsAndWhatEndsTheRun)
{
    EXPECT_EQ(cycleNotice(GetParam().cycle, GetParam().maxSwaps), GetParam().expected);
}

// A limit of zero or below never ends the run, so STOP is named as the way out; a positive limit
// is named as the only end. A period of 1 reads "every 1 swap", in the singular.
INSTANTIATE_TEST_SUITE_P(
    Limits, CycleNotice,
    ::testing::Values(
        NoticeCase{"NoLimit",
                   {262, 100, 3000},
                   0,
                   "From swap 262 the same matchings come back every 100 swaps; with this limit the run will never "
                   "end — STOP ends it."},
        NoticeCase{"NegativeLimitOneSwapPeriod",
                   {7, 1, 4},
                   -5,
                   "From swap 7 the same matchings come back every 1 swap; with this limit the run will never end — "
                   "STOP ends it."},
        NoticeCase{"PositiveLimit",
                   {262, 100, 3000},
                   32767,
                   "From swap 262 the same matchings come back every 100 swaps; only the limit of 32767 swaps ends "
                   "the run."}),
    [](const ::testing::TestParamInfo<NoticeCase>& row) { return row.param.name; });

// Singular only for exactly one swap; zero takes the plural.
TEST(StoppedText, CountsTheSwaps)
{
    EXPECT_EQ(stoppedText(0), "Stopped after 0 swaps");
    EXPECT_EQ(stoppedText(1), "Stopped after 1 swap");
    EXPECT_EQ(stoppedText(12345), "Stopped after 12345 swaps");
}

} // namespace
} // namespace stablematch
