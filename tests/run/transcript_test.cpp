#include "run/transcript.h"

#include <gtest/gtest.h>

#include <sstream>
#include <tuple>
#include <vector>

namespace stablematch {
namespace {

TEST(Transcript, NumbersCarryABlankOnEachSideAndFollowEachOtherDirectly)
{
    const std::vector<std::tuple<std::vector<int>, std::string>> cases{
        {{3}, " 3 "},
        {{0}, " 0 "},
        {{-5}, "-5 "},
        {{119}, " 119 "},
        {{2, 3, 1}, " 2  3  1 "},
        {{10, -2, 7}, " 10 -2  7 "},
        {{-2147483647 - 1}, "-2147483648 "},
    };
    for (const auto& [values, expected] : cases) {
        Transcript transcript;
        for (const int value : values)
            transcript.printValue(value);
        transcript.endLine();
        ASSERT_EQ(transcript.lineCount(), 1u);
        EXPECT_EQ(transcript.line(0), expected);
    }
}

TEST(Transcript, LineOperationsCloseAndOpenLinesAsDescribed)
{
    Transcript transcript;
    transcript.printText("Header:");
    transcript.printValue(1);
    transcript.endLine();
    transcript.endLine();     // nothing open: an empty line
    transcript.printText(""); // nothing open: another empty line
    transcript.printValue(4);
    transcript.printText("tail"); // appended to the open line, then ended
    const std::vector<std::string> expected{"Header:", " 1 ", "", "", " 4 tail"};
    ASSERT_EQ(transcript.lineCount(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(transcript.line(i), expected[i]);
    EXPECT_EQ(transcript.text(), "Header:\n 1 \n\n\n 4 tail\n");
}

TEST(Transcript, ClearingStartsAgainAtTheFirstLineAndTellsViewsSo)
{
    Transcript transcript;
    transcript.printText("old");
    transcript.printValue(9); // left open
    const auto before = transcript.generation();
    transcript.clearTranscript();
    EXPECT_NE(transcript.generation(), before);
    EXPECT_EQ(transcript.lineCount(), 0u);
    EXPECT_EQ(transcript.text(), "");
    transcript.printText("Male preference matrix:");
    EXPECT_EQ(transcript.line(0), "Male preference matrix:");
}

// The largest run writes about 65,000 lines of up to 600 characters: every line stays
// reachable and the text comes out whole, in order, across the storage blocks.
TEST(Transcript, HoldsTheLargestRunLineForLine)
{
    Transcript transcript;
    std::ostringstream expected;
    for (int line = 0; line < 65536; ++line) {
        if (line % 2 == 1) {
            transcript.printText("");
            expected << '\n';
            continue;
        }
        for (int value = 0; value < 119; ++value)
            transcript.printValue((line + value) % 120);
        transcript.endLine();
        for (int value = 0; value < 119; ++value)
            expected << ' ' << (line + value) % 120 << ' ';
        expected << '\n';
    }
    ASSERT_EQ(transcript.lineCount(), 65536u);
    const std::string text = transcript.text();
    EXPECT_EQ(text, expected.str());
    EXPECT_GT(text.size(), 15u << 20);
    EXPECT_EQ(transcript.line(65534).substr(0, 9), " 14  15  ");
    EXPECT_EQ(transcript.line(65535), "");
}

TEST(Transcript, KeepsALineLongerThanAStorageBlock)
{
    Transcript transcript;
    transcript.printText("before");
    const std::string longLine(3u << 20, 'x');
    transcript.printText(longLine);
    transcript.printText("after");
    EXPECT_EQ(transcript.line(1), longLine);
    EXPECT_EQ(transcript.line(2), "after");
}

// The console prints a run as it goes: each line leaves as it is ended, and nothing stays.
TEST(Transcript, StreamsEachEndedLineAndKeepsNothing)
{
    Transcript transcript(1u << 20);
    std::string streamed;
    transcript.streamTo([&](std::string_view line) { streamed.append(line).push_back('\n'); });
    transcript.printText("Male preference matrix:");
    transcript.printValue(3);
    transcript.printValue(-1);
    EXPECT_EQ(streamed, "Male preference matrix:\n") << "an open line waits for its end";
    transcript.endLine();
    for (int line = 0; line < 50000; ++line) // far past the limit, were it kept
        transcript.printText(std::string(100, 'x'));
    EXPECT_EQ(streamed.substr(0, 31), "Male preference matrix:\n 3 -1 \n");
    EXPECT_EQ(streamed.size(), 31 + 50000u * 101);
    EXPECT_EQ(transcript.lineCount(), 0u);
    EXPECT_EQ(transcript.droppedLines(), 0u);
}

// A run that never stops must not fill the memory: past its limit the transcript lets go of
// the oldest lines but keeps the first block (the matrices and the initial matching).
TEST(Transcript, LetsGoOfOldLinesPastItsLimitButKeepsTheBeginning)
{
    Transcript transcript(4u << 20);
    const auto generation = transcript.generation();
    transcript.printText("Male preference matrix:");
    const std::string matching(599, '7');
    constexpr int written = 20000; // about 12 MB
    for (int line = 0; line < written; ++line)
        transcript.printText(matching + std::to_string(line % 10));
    transcript.printText("last");

    EXPECT_GT(transcript.droppedLines(), 0u);
    EXPECT_NE(transcript.generation(), generation);
    // One line stands for those let go of, right after the first block, in the text as well.
    EXPECT_EQ(transcript.lineCount() + transcript.droppedLines(), std::size_t{written} + 2 + 1);
    const std::size_t gap = transcript.gapIndex();
    EXPECT_GT(gap, 1u);
    EXPECT_EQ(transcript.line(gap), Transcript::gapLine(transcript.droppedLines()));
    EXPECT_EQ(transcript.line(gap - 1), matching + std::to_string((gap - 2) % 10));
    EXPECT_NE(transcript.text().find(std::string(transcript.line(gap - 1)) + "\n[... " + std::to_string(transcript.droppedLines())
                                     + " lines let go of here"),
              std::string::npos);
    EXPECT_LE(transcript.text().size(), 4u << 20);
    EXPECT_GT(transcript.text().size(), 2u << 20);
    EXPECT_EQ(transcript.line(0), "Male preference matrix:");
    EXPECT_EQ(transcript.line(1), matching + "0");
    EXPECT_EQ(transcript.line(transcript.lineCount() - 1), "last");
    EXPECT_EQ(transcript.line(transcript.lineCount() - 2), matching + "9");
    const std::string text = transcript.text();
    EXPECT_EQ(text.substr(text.size() - 5), "last\n");

    transcript.clearTranscript();
    EXPECT_EQ(transcript.droppedLines(), 0u);
    transcript.printText("again");
    EXPECT_EQ(transcript.line(0), "again");
}

} // namespace
} // namespace stablematch
