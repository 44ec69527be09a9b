/*
 * Checks keptMatchings, which scans a transcript and yields an entry for each matching it still
 * holds. Each entry gives the kind (greedy, swap or Gale–Shapley), a swap number, the transcript
 * line and whether the matching before it is also held. It also checks readMatchingLine, which
 * parses one printed line into a Matching of a given size or returns nothing. The first test
 * compares every kept line with the matchings a TestHost received during a real run. The second
 * builds a transcript big enough to drop lines, and the parameterised cases fix which lines parse.
 */
#include "window_model/kept_matchings.h"

#include "run/run_once.h"
#include "run/transcript.h"
#include "support/test_host.h"

#include <gtest/gtest.h>

#include <memory>

namespace stablematch {
namespace {

using testing::TestHost;

// Writes each woman as " w ", so neighbours are split by two blanks: {3, 1, 2} becomes " 3  1  2
// ", the form the AsPrinted case reads back.
std::string matchingLine(const Matching& matching)
{
    std::string line;
    for (const int woman : matching)
        line += " " + std::to_string(woman) + " ";
    return line;
}

// A whole run: the greedy matching, one per swap, then Gale–Shapley's, each reading back as
// the matching the host was told of.
TEST(KeptMatchings, AreTheGreedyOneEverySwapAndGaleShapleys)
{
    TestHost host;
    host.boxes[Box::FileName] = STABLEMATCH_FIXTURES "/cycling_8.txt";
    // A limit of 40 gives 42 kept entries: the greedy matching at swap 0, swaps 1 to 40, and
    // Gale–Shapley's, which carries the last swap's number.
    host.boxes[Box::MaxSwaps] = "40";
    auto tables = std::make_unique<PreferenceTables>();
    auto generator = RandomGenerator::reproducible(1);
    ASSERT_EQ(runOnce(*tables, generator, host), RunOutcome::Completed);

    // The second argument is the last swap's number; the next test shows entries past dropped
    // lines are numbered back from it.
    const std::vector<KeptMatching> kept = keptMatchings(host.text, 40);
    ASSERT_EQ(kept.size(), 42u);
    EXPECT_EQ(kept.front().kind, KeptMatching::Kind::Greedy);
    EXPECT_FALSE(kept.front().previousKept);
    for (std::size_t k = 0; k <= 40; ++k) {
        EXPECT_EQ(kept[k].swap, static_cast<int>(k));
        EXPECT_EQ(kept[k].kind, k == 0 ? KeptMatching::Kind::Greedy : KeptMatching::Kind::Swap);
        EXPECT_EQ(kept[k].previousKept, k > 0);
        // host.matchings[k].second is the matching the host was given at swap k, so each kept line
        // must parse, with n = 8, to exactly that vector.
        EXPECT_EQ(readMatchingLine(host.text.line(kept[k].line), 8), host.matchings[k].second) << "swap " << k;
    }
    EXPECT_EQ(kept.back().kind, KeptMatching::Kind::GaleShapley);
    EXPECT_EQ(kept.back().swap, 40);
    EXPECT_EQ(readMatchingLine(host.text.line(kept.back().line), 8), currentMatching(*tables));
}

// Past the lines let go of, matchings are numbered back from the last swap, and the first of
// them cannot be compared with the one before it.
TEST(KeptMatchings, AfterLinesLetGoOfAreNumberedFromTheEnd)
{
    // The bound here is 3 << 20 = 3,145,728. The loop below writes over 20,000 lines of 119
    // numbers, and the assertion after it requires that some early lines are dropped.
    Transcript transcript(std::size_t{3} << 20);
    transcript.printText("Male preference matrix:");
    transcript.printText("Initial and subsequence matching: ");
    constexpr int n = 119;
    constexpr int swaps = 20000; // far more than three blocks of lines
    Matching matching(n);
    for (int swap = 0; swap <= swaps; ++swap) {
        for (int man = 0; man < n; ++man)
            matching[static_cast<std::size_t>(man)] = (man + swap) % n + 1;
        transcript.printText(matchingLine(matching));
        transcript.printText("");
    }
    transcript.printText("Final result of GS algorithm:");
    transcript.printText(matchingLine(matching));
    transcript.printText("");
    ASSERT_GT(transcript.droppedLines(), 0u);

    const std::vector<KeptMatching> kept = keptMatchings(transcript, swaps);
    ASSERT_GT(kept.size(), 3u);
    std::size_t afterGap = 0;
    // Skips the entries whose lines lie before the gap; the assertion after the loop requires at
    // least one such early entry to survive.
    while (kept[afterGap].line < transcript.gapIndex())
        ++afterGap;
    ASSERT_GT(afterGap, 0u);
    // The matching just before the first entry past the gap was dropped, so it cannot be marked as
    // comparable; the entry after it can.
    EXPECT_FALSE(kept[afterGap].previousKept);
    EXPECT_TRUE(kept[afterGap + 1].previousKept);
    EXPECT_EQ(kept[kept.size() - 2].swap, swaps);
    EXPECT_EQ(kept.back().kind, KeptMatching::Kind::GaleShapley);
    for (const KeptMatching& entry : kept) {
        if (entry.kind == KeptMatching::Kind::GaleShapley)
            continue;
        const std::optional<Matching> read = readMatchingLine(transcript.line(entry.line), n);
        ASSERT_TRUE(read);
        // Checks the numbering from the end against the rotation: an entry numbered s must print
        // woman s % 119 + 1 first.
        EXPECT_EQ((*read)[0], entry.swap % n + 1) << "the line of swap " << entry.swap;
    }
}

// An empty transcript yields no entries, even for zero swaps.
TEST(KeptMatchings, NoneBeforeARun)
{
    const Transcript empty;
    EXPECT_TRUE(keptMatchings(empty, 0).empty());
}

struct MatchingLine {
    std::string name;
    std::string line;
    int n;
    std::optional<Matching> expected;
};

// Lets gtest print a failing case by its name rather than by its raw bytes.
void PrintTo(const MatchingLine& row, std::ostream* out) { *out << row.name; }

class ReadMatchingLine : public ::testing::TestWithParam<MatchingLine> {};

TEST_P(ReadMatchingLine, ReadsOnlyWholeMatchings)
{
    EXPECT_EQ(readMatchingLine(GetParam().line, GetParam().n), GetParam().expected);
}

// Only a line with exactly n numbers, each from 1 to n and none repeated, parses. For example, " 4
// 1  2 " with n = 3 fails because 4 exceeds 3, while headers and empty text also give nullopt.
INSTANTIATE_TEST_SUITE_P(Lines, ReadMatchingLine,
                         ::testing::Values(MatchingLine{"AsPrinted", " 3  1  2 ", 3, Matching{3, 1, 2}},
                                           MatchingLine{"OneByOne", " 1 ", 1, Matching{1}},
                                           MatchingLine{"TooFew", " 3  1 ", 3, std::nullopt},
                                           MatchingLine{"TooMany", " 3  1  2  1 ", 3, std::nullopt},
                                           MatchingLine{"WomanTwice", " 1  1  2 ", 3, std::nullopt},
                                           MatchingLine{"WomanOutOfRange", " 4  1  2 ", 3, std::nullopt},
                                           MatchingLine{"Negative", "-1  1  2 ", 3, std::nullopt},
                                           MatchingLine{"Header", "Final result of GS algorithm:", 3, std::nullopt},
                                           MatchingLine{"Empty", "", 3, std::nullopt}),
                         [](const ::testing::TestParamInfo<MatchingLine>& row) { return row.param.name; });

} // namespace
} // namespace stablematch
