// An experiment run in parts: shards merged into the single run, and an interrupted CSV
// resumed, give the single run's rows (but the time each took).
#include "support/console.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace stablematch {
namespace {

using testing::Console;
using testing::readWholeFile;
using testing::runExperiment;
using testing::TempFolder;
// The CSV without its last column, the seconds, which differ from run to run.
std::string withoutTime(const std::string& csv)
{
    std::istringstream lines(csv);
    std::string result;
    for (std::string line; std::getline(lines, line);)
        result += (line.starts_with("#") ? line : line.substr(0, line.rfind(','))) + '\n';
    return result;
}

const std::vector<std::string> Plan{"--sizes", "4,30",   "--trials", "11",      "--max-swaps",
                                    "2000",    "--seed", "5",        "--model", "masterlist:0,0.5",
                                    "--jobs",  "2"};

std::vector<std::string> with(std::vector<std::string> args)
{
    args.insert(args.begin(), Plan.begin(), Plan.end());
    return args;
}

class ShardedExperiment : public ::testing::Test {
protected:
    void SetUp() override
    {
        whole = (folder.path() / "whole.csv").string();
        ASSERT_EQ(runExperiment(with({"--csv", whole})).status, 0);
        for (int k = 1; k <= 3; ++k) {
            parts.push_back((folder.path() / ("part" + std::to_string(k) + ".csv")).string());
            const Console shard = runExperiment(with({"--shard", std::to_string(k) + "/3", "--csv", parts.back()}));
            ASSERT_EQ(shard.status, 0) << shard.err;
        }
    }

    Console merge(const std::vector<std::string>& files, const std::string& out)
    {
        std::vector<std::string> args{"merge"};
        args.insert(args.end(), files.begin(), files.end());
        args.insert(args.end(), {"--csv", out});
        return runExperiment(args);
    }

    TempFolder folder;
    std::string whole;
    std::vector<std::string> parts;
};

TEST_F(ShardedExperiment, MergedShardsAreTheSingleRunRowForRow)
{
    const std::string merged = (folder.path() / "merged.csv").string();
    const Console console = merge({parts[2], parts[0], parts[1]}, merged);
    ASSERT_EQ(console.status, 0) << console.err;
    EXPECT_EQ(withoutTime(readWholeFile(merged)), withoutTime(readWholeFile(whole)));
    EXPECT_NE(console.out.find("masterlist:0.5      30      11"), std::string::npos) << console.out;
    // The shards deal the 44 instances out in turn: 15, 15 and 14 rows.
    for (const auto& [part, rows] : {std::pair{0, 15}, std::pair{2, 14}}) {
        const std::string text = readWholeFile(parts[static_cast<std::size_t>(part)]);
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), rows + 2);
    }
}

struct BadMerge {
    const char* name;
    std::string message;
};

class MergeRefusal : public ShardedExperiment, public ::testing::WithParamInterface<BadMerge> {};

TEST_P(MergeRefusal, ExplainsAndWritesNothing)
{
    const std::string name = GetParam().name;
    std::vector<std::string> files = parts;
    if (name == "ShardMissing") {
        files.pop_back();
    } else if (name == "ShardRepeated") {
        files.push_back(parts[1]);
    } else if (name == "OtherExperiment") {
        const std::string other = (folder.path() / "other.csv").string();
        std::vector<std::string> args = with({"--shard", "2/3", "--csv", other});
        args[7] = "6"; // the seed
        ASSERT_EQ(runExperiment(args).status, 0);
        files[1] = other;
    } else if (name == "PartCutShort") {
        const std::string text = readWholeFile(parts[1]);
        folder.write("part2.csv", text.substr(0, text.rfind('\n', text.size() - 2) + 1));
    } else if (name == "PartCutInARow") {
        const std::string text = readWholeFile(parts[1]);
        folder.write("part2.csv", text.substr(0, text.rfind('\n', text.size() - 2) + 9));
    } else if (name == "NotAnExperimentsCsv") {
        files[0] = folder.write("notes.csv", "a,b\n1,2\n");
    }
    const std::string merged = (folder.path() / "merged.csv").string();
    const Console console = merge(files, merged);
    EXPECT_EQ(console.status, 1);
    EXPECT_NE(console.err.find(GetParam().message), std::string::npos) << console.err;
    EXPECT_FALSE(std::filesystem::exists(merged));
}

INSTANTIATE_TEST_SUITE_P(
    Parts, MergeRefusal,
    ::testing::Values(BadMerge{"ShardMissing", "Shard 3/3 is missing: give the CSVs of all 3 parts."},
                      BadMerge{"ShardRepeated", "Shard 2/3 is given twice: "},
                      BadMerge{"OtherExperiment",
                               "belong to different experiments:\n  stablematch-cli experiment "
                               "--model masterlist:0,0.5 --sizes 4,30 --trials 11 --max-swaps 2000 --seed 5 --shard 1/3\n"},
                      BadMerge{"PartCutShort", "part2.csv ends after 14 of its 15 rows: its run was stopped. Finish it "
                                               "with --resume "},
                      BadMerge{"PartCutInARow", "part2.csv ends after 14 of its 15 rows and a row cut short: its run "
                                                "was stopped or the file was cut. Finish it with --resume "},
                      BadMerge{"NotAnExperimentsCsv", "notes.csv is not an experiment's CSV: its first line, 'a,b', it "
                                                      "does not name an experiment as this stablematch-cli writes it."}),
    [](const ::testing::TestParamInfo<BadMerge>& row) { return std::string(row.param.name); });

TEST(ExperimentMerge, NeedsPartsAndAnOutput)
{
    EXPECT_EQ(runExperiment({"merge", "--csv", "x.csv"}).err,
              "experiment merge needs the CSV files of the parts. See stablematch-cli experiment merge --help.\n");
    EXPECT_EQ(runExperiment({"merge", "a.csv"}).status, 2);
    EXPECT_NE(runExperiment({"merge", "--help"}).out.find("Usage: stablematch-cli experiment merge"), std::string::npos);
}

TEST_F(ShardedExperiment, ResumeGoesOnFromTheRowsAnInterruptedRunLeft)
{
    // What a stopped run leaves: whole rows, here the first 9 of shard 2.
    const std::string text = readWholeFile(parts[1]);
    std::size_t end = 0;
    for (int line = 0; line < 11; ++line)
        end = text.find('\n', end) + 1;
    const std::string resumed = folder.write("resumed.csv", text.substr(0, end));
    // What runs killed outright left beside it: files of this experiment without a row go
    // once the rows are safe, as those with rows do; another experiment's file stays.
    const std::string empty = folder.write(".resumed.csv.tmpempty1", "");
    const std::string header = folder.write(".resumed.csv.tmphead01", text.substr(0, text.find('\n', text.find('\n') + 1) + 1));
    const std::string another = folder.write(".resumed.csv.tmpother1", readWholeFile(whole));
    const Console console = runExperiment(with({"--shard", "2/3", "--resume", resumed}));
    ASSERT_EQ(console.status, 0) << console.err;
    EXPECT_FALSE(std::filesystem::exists(empty));
    EXPECT_FALSE(std::filesystem::exists(header));
    EXPECT_TRUE(std::filesystem::exists(another));
    EXPECT_NE(console.err.find("Resuming " + resumed + ": 9 of 15 instances were done."), std::string::npos);
    EXPECT_NE(console.err.find("6 of 6 instances"), std::string::npos) << console.err;
    EXPECT_EQ(withoutTime(readWholeFile(resumed)), withoutTime(text));
    EXPECT_EQ(readWholeFile(resumed).substr(0, end), text.substr(0, end)) << "the earlier rows are kept as they were";

    // A copy cut in the middle of a row: the whole rows are kept, the cut one runs again.
    const std::string cut = folder.write("cut.csv", text.substr(0, end + 9));
    const Console fromCut = runExperiment(with({"--shard", "2/3", "--resume", cut}));
    ASSERT_EQ(fromCut.status, 0) << fromCut.err;
    EXPECT_NE(fromCut.err.find("Resuming " + cut
                               + ": 9 of 15 instances were done; its last row was cut short, and "
                                 "that instance runs again."),
              std::string::npos)
        << fromCut.err;
    EXPECT_EQ(withoutTime(readWholeFile(cut)), withoutTime(text));

    // A finished file has nothing left to run; a file of another shard is refused.
    EXPECT_EQ(runExperiment(with({"--shard", "2/3", "--resume", resumed})).status, 0);
    const Console other = runExperiment(with({"--shard", "1/3", "--resume", resumed}));
    EXPECT_EQ(other.status, 1);
    EXPECT_NE(other.err.find("the file belongs to another experiment"), std::string::npos) << other.err;
    EXPECT_EQ(withoutTime(readWholeFile(resumed)), withoutTime(text)) << "a refused resume changes nothing";
}

} // namespace
} // namespace stablematch
