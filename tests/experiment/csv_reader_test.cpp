// An experiment's CSV read back from a stream: its first line, bounded reading of junk, and
// rows checked against the plan.
#include "experiment/csv.h"
#include "experiment/csv_reader.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace stablematch {
namespace {

// Each row pairs a candidate first line with the exact message readExperimentLine must give. The
// name becomes the test's name, so names must be unique and valid as gtest identifiers.
struct FirstLine {
    const char* name;
    std::string line;
    std::string problem; // empty: the line is read
};

class ExperimentFirstLine : public ::testing::TestWithParam<FirstLine> {};

// A line that is read must come back from experimentLine byte for byte. The table therefore
// refuses lines that parse but that the writer would not produce, such as "--sizes 05" or a
// default written out.
TEST_P(ExperimentFirstLine, IsReadOnlyAsTheProgramWritesIt)
{
    const Expected<ExperimentPlan> plan = readExperimentLine(GetParam().line);
    if (GetParam().problem.empty()) {
        ASSERT_TRUE(plan) << plan.error().message;
        // experimentLine ends its line with a line feed and the candidate has none, hence the
        // appended feed.
        EXPECT_EQ(experimentLine(*plan), GetParam().line + '\n');
    } else {
        ASSERT_FALSE(plan);
        // The message is compared whole, so any change to the wording of the reader's refusals
        // must be made in this table too.
        EXPECT_EQ(plan.error().message, GetParam().problem);
    }
}

// A line the writer itself produces. Most rows append options after --seed, so only the appended
// part decides the outcome.
const std::string Start = "# stablematch-cli experiment --model uniform --sizes 5,40 --trials 100 --max-swaps 50 --seed 9";
// Every refusal begins with this text. Some rows expect it alone; others expect a detail after a
// colon.
const std::string NotOurs = "it does not name an experiment as this stablematch-cli writes it";

// In this table a bare NotOurs goes with lines whose values all parse but which the writer would
// not write: a default spelled out, a --cap without --lattice, dynamics without --max-steps. A
// detail follows the colon when one option or value is refused on its own. In
// BadValueQuotedAndEscaped, the carriage return in the value is quoted escaped as \r.
INSTANTIATE_TEST_SUITE_P(
    Lines, ExperimentFirstLine,
    ::testing::Values(
        FirstLine{"Plain", Start, ""}, FirstLine{"LatticeAndShard", Start + " --lattice --shard 2/3", ""},
        FirstLine{"NotAnExperiment", "a,b", NotOurs},
        FirstLine{"OptionThatDecidesNoRow", Start + " --jobs 2", NotOurs + ": '--jobs' is not an option of the experiment"},
        FirstLine{"ValueMissing", Start + " --shard", NotOurs + ": --shard has no value"},
        FirstLine{"BadValueQuotedAndEscaped", Start + " --shard 2/\r",
                  NotOurs + ": --shard must be K/N with 1 <= K <= N <= 1000000, not '2/\\r'"},
        FirstLine{"NotAsWritten", "# stablematch-cli experiment --sizes 05", NotOurs},
        FirstLine{"Cap", Start + " --lattice --cap 5000 --shard 2/3", ""},
        FirstLine{"CapWithoutLattice", Start + " --cap 5000", NotOurs},
        FirstLine{"DefaultCapWritten", Start + " --lattice --cap 100000", NotOurs},
        FirstLine{"CapZero", Start + " --lattice --cap 0", NotOurs + ": --cap must be a whole number of 1 or more, not '0'"},
        // The dynamics in the order given, which is the order of their columns.
        FirstLine{"Dynamics", Start + " --dynamics roth-vande-vate,random-swap --max-steps 500", ""},
        FirstLine{"DynamicsWithLatticeAndShard", Start + " --lattice --dynamics best-response --max-steps 1 --shard 2/3", ""},
        FirstLine{"DynamicsWithoutTheirLimit", Start + " --dynamics random-swap", NotOurs},
        FirstLine{"StepLimitWithoutDynamics", Start + " --max-steps 500", NotOurs},
        FirstLine{"DynamicsUnknown", Start + " --dynamics gradient --max-steps 5",
                  NotOurs
                      + ": --dynamics: unknown dynamics 'gradient'; give one or more of random-swap, "
                        "roth-vande-vate, best-response, separated by commas"},
        FirstLine{"StepLimitZero", Start + " --dynamics random-swap --max-steps 0",
                  NotOurs + ": --max-steps must be a whole number of 1 or more, not '0'"},
        FirstLine{"StartAndOrder", Start + " --dynamics random-swap --max-steps 50 --start women-optimal --order lowest", ""},
        FirstLine{"StartAndOrderWithShard", Start + " --dynamics best-response --max-steps 5 --start men-optimal --shard 2/3",
                  ""},
        // The defaults are left out, so that files made before --start and --order keep their line.
        FirstLine{"DefaultStartWritten", Start + " --dynamics random-swap --max-steps 50 --start greedy", NotOurs},
        FirstLine{"DefaultOrderWritten", Start + " --dynamics random-swap --max-steps 50 --order random", NotOurs},
        FirstLine{"OrderWithoutDynamics", Start + " --order lowest", NotOurs},
        FirstLine{"StartFromAFile", Start + " --dynamics random-swap --max-steps 50 --start m.txt",
                  NotOurs
                      + ": --start in an experiment is greedy, men-optimal or women-optimal, not 'm.txt': a matching file "
                        "belongs to one instance, and an experiment draws a new one each time. To start one instance's "
                        "dynamics from a file, give it to analyse's --start"}),
    [](const ::testing::TestParamInfo<FirstLine>& row) { return std::string(row.param.name); });

// Each row holds the whole content of a file and the one message the reader must refuse it with.
struct Junk {
    const char* name;
    std::string content;
    std::string problem;
};

class ExperimentCsvJunk : public ::testing::TestWithParam<Junk> {};

// Opens the reader over an in-memory stream named p.csv, which is why every expected message
// begins with p.csv. Rows are read until next yields no row, and the count is returned; the first
// error is returned instead if one comes. wholeRowsOnly is passed to each call of next.
Expected<std::size_t> rowsOf(const std::string& content, bool wholeRowsOnly = false)
{
    Expected<ExperimentCsvReader> reader = ExperimentCsvReader::open(std::make_unique<std::istringstream>(content), "p.csv");
    if (!reader)
        return std::unexpected(reader.error());
    for (;;) {
        // next gives an error, a row, or an empty optional at the end of the stream. Only the
        // count matters here, so the row's content is not looked at.
        const Expected<std::optional<ExperimentCsvReader::Row>> row = reader->next(wholeRowsOnly);
        if (!row)
            return std::unexpected(row.error());
        if (!*row)
            return reader->rowsRead();
    }
}

// Every file in the table must be refused. Quotes in the messages keep to 60 characters followed
// by "...", with bytes that are not printable shown as \x escapes.
TEST_P(ExperimentCsvJunk, IsRefusedAfterABoundedReadWithAShortQuote)
{
    const Expected<std::size_t> rows = rowsOf(GetParam().content);
    ASSERT_FALSE(rows);
    EXPECT_EQ(rows.error().message, GetParam().problem);
}

// A complete data row. It is used only cut to its first 20 characters, which drops the line feed
// and ends the file in mid-row.
const std::string Row = "uniform,5,0,0,1,5,0,0,,,0,1,5,5,7,8,15,1,2,7,8,15,1,2,,,,0.000010\n";
// The first 60 characters of the overlong row, as its refusal quotes them.
const std::string Sixty(60, 'x');

// Zeros and LongFirstLine run past MaxExperimentLineLength before any line feed. They are refused
// as a line going past any the program writes, and the quote stops at 60 characters.
INSTANTIATE_TEST_SUITE_P(
    Files, ExperimentCsvJunk,
    ::testing::Values(Junk{"Empty", "", "p.csv is not an experiment's CSV: it is empty."},
                      Junk{"Zeros", std::string(MaxExperimentLineLength + 10, '\0'),
                           "p.csv is not an experiment's CSV: its first line, '" +
                               [] {
                                   // Each zero byte is quoted as the four characters \x00, and the
                                   // quote stops after 60 of them.
                                   std::string zeros;
                                   for (int i = 0; i < 60; ++i)
                                       zeros += "\\x00";
                                   return zeros;
                               }()
                               + "...', goes on past any line this stablematch-cli writes."},
                      Junk{"LongFirstLine", Start + std::string(MaxExperimentLineLength, ' ') + "\n",
                           "p.csv is not an experiment's CSV: its first line, '" + Start.substr(0, 60)
                               + "...', goes on past any line this stablematch-cli writes."},
                      Junk{"LongRow", Start + "\n" + csvHeader(ExperimentPlan{}) + std::string(5000, 'x') + "\n",
                           "p.csv, line 3: the row, '" + Sixty + "...', is longer than any row this stablematch-cli writes."},
                      Junk{"BinaryFirstLine", "\x1b[2J\xff\n",
                           "p.csv is not an experiment's CSV: its first line, '\\x1b[2J\\xff', " + NotOurs + "."},
                      // The columns follow the dynamics of the first line, in its order.
                      Junk{"HeaderOfOtherDynamics",
                           Start + " --dynamics random-swap,best-response --max-steps 5\n" +
                               [] {
                                   ExperimentPlan other;
                                   other.dynamics = {DynamicsKind::BestResponse, DynamicsKind::RandomSwap};
                                   return csvHeader(other);
                               }(),
                           "p.csv, line 2: expected the header of this stablematch-cli's experiment CSV."},
                      Junk{"RowCutShort", Start + "\n" + csvHeader(ExperimentPlan{}) + Row.substr(0, 20),
                           "p.csv, line 3: the row ends without a line feed: the file was cut short."}),
    [](const ::testing::TestParamInfo<Junk>& row) { return std::string(row.param.name); });

// After one whole row the file ends with nine characters of a second. With wholeRowsOnly the cut
// row is left unread and one row is counted; without it the cut row is an error. Two identical
// rows fail, because the second row is checked against the plan's second trial.
TEST(ExperimentCsvReader, TakesWholeRowsOnlyFromWhatAKilledRunLeft)
{
    ExperimentPlan plan;
    plan.sizes = {5};
    plan.trials = 3;
    const std::string start = experimentLine(plan) + csvHeader(plan);
    // Rows are checked against the plan's instances, so the real first row is needed.
    TrialResult first;
    first.n = 5;
    // trialSeed derives the seed of trial 0 of size 5 from the plan's seed. The costs and counts
    // below go with that seed and must change with it.
    first.seed = trialSeed(plan.seed, 5, 0);
    first.swapCount = 1;
    first.steps = 6;
    first.sameAsGaleShapley = true;
    first.galeShapleyCount = 5;
    first.galeShapleyProposals = 7;
    first.swapCosts = {7, 8, 15, 1, 2};
    first.galeShapleyCosts = {7, 8, 15, 1, 2};
    const std::string row = csvRow(first);
    // value_or(99) turns a refusal into a visible mismatch instead of an exception.
    EXPECT_EQ(rowsOf(start + row + row.substr(0, 9), true).value_or(99), 1u);
    EXPECT_FALSE(rowsOf(start + row + row.substr(0, 9)));
    EXPECT_FALSE(rowsOf(start + row + row)) << "the second row is not the second instance";
}

} // namespace
} // namespace stablematch
