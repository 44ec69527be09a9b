// The analyse command against the run it describes: the same instance, the same final
// matching and counts, and the run's own messages for input it cannot use.
#include "analysis/swap_cycle.h"
#include "datafile/sample_file.h"
#include "run/box_reading.h"
#include "support/console.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace stablematch {
namespace {

using testing::Console;
using testing::runConsole;

// The last matching line and both counts of a console run.
struct RunFigures {
    std::vector<int> swapMatching; // the last matching before Gale-Shapley's
    int swaps = 0;
    int galeShapley = 0;
};

RunFigures figuresOfRun(const std::string& out)
{
    std::vector<std::string> lines;
    std::istringstream text(out);
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    RunFigures figures;
    const auto final = std::find(lines.begin(), lines.end(), "Final result of GS algorithm:");
    // Each matching is followed by an empty line; the swap method's last one stands before
    // "Final result of GS algorithm:".
    std::istringstream numbers(*(final - 2));
    for (int woman = 0; numbers >> woman;)
        figures.swapMatching.push_back(woman);
    figures.swaps = std::stoi(lines[lines.size() - 2].substr(lines[lines.size() - 2].rfind(' ') + 1));
    figures.galeShapley = std::stoi(lines.back().substr(lines.back().rfind(' ') + 1));
    return figures;
}

struct SameInstance {
    std::string name;
    std::vector<std::string> instance; // --file NAME or --n N --seed S
    std::string limit;
};

void PrintTo(const SameInstance& row, std::ostream* out) { *out << row.name; }

class AnalyseCommand : public ::testing::TestWithParam<SameInstance> {};

TEST_P(AnalyseCommand, DescribesTheInstanceAndTheRunThatAConsoleRunMakes)
{
    std::vector<std::string> runArgs = GetParam().instance;
    runArgs.insert(runArgs.end(), {"--max-swaps", GetParam().limit});
    const Console run = runConsole(runArgs);
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> analyseArgs{"analyse", "--json"};
    analyseArgs.insert(analyseArgs.end(), runArgs.begin(), runArgs.end());
    const Console analysis = runConsole(analyseArgs);
    ASSERT_EQ(analysis.status, 0) << analysis.err;

    const RunFigures figures = figuresOfRun(run.out);
    const nlohmann::json json = nlohmann::json::parse(analysis.out);
    EXPECT_EQ(json["swap_method"]["matching"].get<std::vector<int>>(), figures.swapMatching);
    EXPECT_EQ(json["swap_method"]["swaps"].get<int>(), figures.swaps);
    EXPECT_EQ(json["gale_shapley"]["accepted_proposals"].get<int>(), figures.galeShapley);
    EXPECT_TRUE(json["gale_shapley"]["is_men_optimal"].get<bool>());
}

INSTANTIATE_TEST_SUITE_P(
    Instances, AnalyseCommand,
    ::testing::Values(SameInstance{"RandomBySeed", {"--n", "12", "--seed", "5"}, "100"},
                      SameInstance{"CyclingFixtureAtTheLimit", {"--file", STABLEMATCH_FIXTURES "/cycling_8.txt"}, "1000"},
                      SameInstance{"LargeCyclingFixture", {"--file", STABLEMATCH_FIXTURES "/cycling_119.txt"}, "32767"}),
    [](const ::testing::TestParamInfo<SameInstance>& row) { return row.param.name; });

struct BadAnalyse {
    std::string name;
    std::vector<std::string> args;
    int status;
    std::string message;
};

void PrintTo(const BadAnalyse& row, std::ostream* out) { *out << row.name; }

class AnalyseRefusal : public ::testing::TestWithParam<BadAnalyse> {};

TEST_P(AnalyseRefusal, GoesToStandardErrorWithNothingOnStandardOutput)
{
    std::vector<std::string> args{"analyse"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const Console console = runConsole(args);
    EXPECT_EQ(console.status, GetParam().status);
    EXPECT_EQ(console.out, "");
    EXPECT_NE(console.err.find(GetParam().message), std::string::npos) << console.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnalyseRefusal,
    ::testing::Values(
        // The run's own messages, passed through.
        BadAnalyse{"SizeNotANumber", {"--n", "abc"}, 1, readMatrixSize("abc").error().message},
        BadAnalyse{"MissingFile", {"--file", "none.txt"}, 1, "Cannot find the data file 'none.txt'"},
        BadAnalyse{"LimitNotANumber",
                   {"--max-swaps", "x"},
                   2,
                   "--max-swaps must be a whole number from -2147483648 to 2147483647, not 'x'."},
        BadAnalyse{"CapZero", {"--cap", "0"}, 2, "--cap must be a whole number of 1 or more, not '0'."},
        BadAnalyse{"CycleSearchZero",
                   {"--cycle-search", "0"},
                   2,
                   "--cycle-search must be a whole number from 1 to 2147483647, not '0'."},
        BadAnalyse{"FileAndSeed",
                   {"--file", "a.txt", "--seed", "1"},
                   2,
                   "--seed draws a random instance, --file reads one: give one of them."},
        BadAnalyse{"UnknownOption", {"--jason"}, 2, "Unknown option '--jason'. See stablematch-cli analyse --help."}),
    [](const ::testing::TestParamInfo<BadAnalyse>& row) { return row.param.name; });

TEST(AnalyseCommand, ReportsACycleThatTheLimitNeverStops)
{
    const Console console = runConsole({"analyse", "--file", STABLEMATCH_FIXTURES "/cycling_8.txt", "--max-swaps", "0"});
    ASSERT_EQ(console.status, 0) << console.err;
    EXPECT_NE(console.out.find("the matchings repeat every 10 swaps"), std::string::npos) << console.out;
}

// A limit given alone does not bound the search for the cycle, which can take long: the
// command says so before it starts, and only then.
TEST(AnalyseCommand, SaysWhenTheCycleSearchGoesPastALimitGivenAlone)
{
    const std::string file = STABLEMATCH_FIXTURES "/cycling_8.txt";
    const std::string note = "The swap method stops at swap 5, but its cycle is looked for up to swap "
                             + std::to_string(DefaultCycleSearch) + " (--cycle-search 5 looks no further than the limit).\n";
    const struct {
        std::vector<std::string> args;
        std::string err;
    } rows[] = {{{"--max-swaps", "5"}, note},
                {{"--max-swaps", "5", "--json"}, note},
                {{"--max-swaps", "5", "--cycle-search", "20"}, ""},
                {{"--max-swaps", "0"}, ""},
                {{}, ""}};
    for (const auto& row : rows) {
        std::vector<std::string> args{"analyse", "--file", file};
        args.insert(args.end(), row.args.begin(), row.args.end());
        const Console console = runConsole(args);
        EXPECT_EQ(console.status, 0);
        EXPECT_EQ(console.err, row.err) << ::testing::PrintToString(row.args);
    }
}

// cycling_8's matchings come back at swap 20 (from swap 10, every 10 swaps): a search bound
// one short of it says so in both reports, the bound itself finds the cycle.
struct CycleSearchRow {
    const char* name;
    const char* bound;
    const char* line;           // in the text report
    nlohmann::json cycleSearch; // in the JSON
    bool cycle;
};

class AnalyseCycleSearch : public ::testing::TestWithParam<CycleSearchRow> {};

TEST_P(AnalyseCycleSearch, SaysWhenTheSearchStopsAtItsBound)
{
    const CycleSearchRow& row = GetParam();
    const std::vector<std::string> args{"analyse",        "--file", STABLEMATCH_FIXTURES "/cycling_8.txt", "--max-swaps", "5",
                                        "--cycle-search", row.bound};
    const Console text = runConsole(args);
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find(row.line), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Swap method (limit 5): 5 swaps"), std::string::npos) << text.out;

    std::vector<std::string> jsonArgs = args;
    jsonArgs.push_back("--json");
    const Console json = runConsole(jsonArgs);
    ASSERT_EQ(json.status, 0) << json.err;
    const nlohmann::json swap = nlohmann::json::parse(json.out).at("swap_method");
    EXPECT_EQ(swap.at("cycle_search"), row.cycleSearch);
    EXPECT_EQ(!swap.at("cycle").is_null(), row.cycle);
    EXPECT_EQ(swap.at("swaps"), 5);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnalyseCycleSearch,
                         ::testing::Values(CycleSearchRow{"OneShortOfTheReturn",
                                                          "19",
                                                          "  Cycle: no cycle within 19 swaps",
                                                          {{"bound", 19}, {"note", "no cycle within 19 swaps"}},
                                                          false},
                                           CycleSearchRow{"AtTheReturn", "20",
                                                          "  Cycle: from swap 10 the matchings repeat every 10 swaps", nullptr,
                                                          true}),
                         [](const ::testing::TestParamInfo<CycleSearchRow>& row) { return std::string(row.param.name); });

} // namespace
} // namespace stablematch
