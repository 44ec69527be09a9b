// The analyse command against the run it describes: the same instance, the same final
// matching and counts, and the run's own messages for input it cannot use.
#include "analysis/dynamics.h"
#include "analysis/swap_cycle.h"
#include "datafile/sample_file.h"
#include "run/box_reading.h"
#include "support/console.h"
#include "support/fixtures.h"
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

// Splits the console output into lines, finds the "Final result of GS algorithm:" line, and reads
// the swap method's matching two lines above it, since an empty line sits between. It then takes
// the trailing numbers of the last two lines as the swap count and the Gale-Shapley count. It
// assumes the header is present with at least two lines before it.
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
    // Extraction stops at the first word that is not a whole number, so a line "3 1 2" gives {3,
    // 1, 2}.
    for (int woman = 0; numbers >> woman;)
        figures.swapMatching.push_back(woman);
    // rfind(' ') + 1 keeps only the text after the last space, so a line ending in "... 42" gives
    // 42; std::stoi throws if that text is not a number.
    figures.swaps = std::stoi(lines[lines.size() - 2].substr(lines[lines.size() - 2].rfind(' ') + 1));
    // The last line of the output carries the Gale-Shapley count as its final word, read the same
    // way.
    figures.galeShapley = std::stoi(lines.back().substr(lines.back().rfind(' ') + 1));
    return figures;
}

// One parameter row: the options that name the instance, which both commands get unchanged, and
// the swap limit as text.
struct SameInstance {
    std::string name;
    std::vector<std::string> instance; // --file NAME or --n N --seed S
    std::string limit;
};

void PrintTo(const SameInstance& row, std::ostream* out) { *out << row.name; }

class AnalyseCommand : public ::testing::TestWithParam<SameInstance> {};

// Runs the console program first, then "analyse --json" with exactly the same options, and checks
// that the JSON repeats the printed matching and both counts.
TEST_P(AnalyseCommand, DescribesTheInstanceAndTheRunThatAConsoleRunMakes)
{
    std::vector<std::string> runArgs = GetParam().instance;
    // The limit goes into runArgs itself, so the analyse command below sees the same --max-swaps
    // as the run.
    runArgs.insert(runArgs.end(), {"--max-swaps", GetParam().limit});
    const Console run = runConsole(runArgs);
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> analyseArgs{"analyse", "--json"};
    // The run's options follow the analyse command's own, in the same order.
    analyseArgs.insert(analyseArgs.end(), runArgs.begin(), runArgs.end());
    const Console analysis = runConsole(analyseArgs);
    ASSERT_EQ(analysis.status, 0) << analysis.err;

    const RunFigures figures = figuresOfRun(run.out);
    const nlohmann::json json = nlohmann::json::parse(analysis.out);
    EXPECT_EQ(json["swap_method"]["matching"].get<std::vector<int>>(), figures.swapMatching);
    EXPECT_EQ(json["swap_method"]["swaps"].get<int>(), figures.swaps);
    EXPECT_EQ(json["gale_shapley"]["accepted_proposals"].get<int>(), figures.galeShapley);
    // With the men proposing, the Gale-Shapley result is expected to be the men-optimal stable
    // matching on every row.
    EXPECT_TRUE(json["gale_shapley"]["is_men_optimal"].get<bool>());
}

// A seeded random instance stopped at 100 swaps, the small cycling fixture at 1000, and the large
// cycling fixture at 32767.
INSTANTIATE_TEST_SUITE_P(
    Instances, AnalyseCommand,
    ::testing::Values(SameInstance{"RandomBySeed", {"--n", "12", "--seed", "5"}, "100"},
                      SameInstance{"CyclingFixtureAtTheLimit", {"--file", testing::fixture("cycling_8.txt")}, "1000"},
                      SameInstance{"LargeCyclingFixture", {"--file", testing::fixture("cycling_119.txt")}, "32767"}),
    [](const ::testing::TestParamInfo<SameInstance>& row) { return row.param.name; });

// A refused command: options given after "analyse", the expected exit code, and text that must
// appear somewhere in standard error.
struct BadAnalyse {
    std::string name;
    std::vector<std::string> args;
    int status;
    std::string message;
};

void PrintTo(const BadAnalyse& row, std::ostream* out) { *out << row.name; }

class AnalyseRefusal : public ::testing::TestWithParam<BadAnalyse> {};

// Nothing may reach standard output on a refusal. The message is matched as a substring, so any
// text around it is allowed.
TEST_P(AnalyseRefusal, GoesToStandardErrorWithNothingOnStandardOutput)
{
    std::vector<std::string> args{"analyse"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const Console console = runConsole(args);
    EXPECT_EQ(console.status, GetParam().status);
    EXPECT_EQ(console.out, "");
    EXPECT_NE(console.err.find(GetParam().message), std::string::npos) << console.err;
}

// Where a message comes from a library reader (readMatrixSize, readDynamicsOrder,
// checkDynamicsOrder), the expected text is produced by calling that reader. The rows therefore
// follow its wording instead of copying it.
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
        BadAnalyse{"UnknownOption", {"--jason"}, 2, "Unknown option '--jason'. See stablematch-cli analyse --help."},
        // The dynamics' start and order: the library's messages, passed through.
        BadAnalyse{
            "OrderWithoutDynamics", {"--order", "lowest"}, 2, "--start and --order are the dynamics': give --dynamics too."},
        BadAnalyse{"OrderNotPairs", {"--dynamics", "random-swap", "--order", "2-1"}, 2, readDynamicsOrder("2-1").error().message},
        BadAnalyse{"OrderPairBeyondN",
                   {"--n", "3", "--dynamics", "random-swap", "--order", "2:4"},
                   1,
                   checkDynamicsOrder(readDynamicsOrder("2:4").value(), 3, {}).error().message},
        BadAnalyse{"OrderPairsForBestResponse",
                   {"--n", "3", "--dynamics", "best-response", "--order", "2:1"},
                   1,
                   checkDynamicsOrder(readDynamicsOrder("2:1").value(), 3, {DynamicsKind::BestResponse}).error().message},
        BadAnalyse{"StartFileMissing",
                   {"--n", "3", "--dynamics", "random-swap", "--start", "none.txt"},
                   1,
                   "Cannot find the data file 'none.txt'"},
        BadAnalyse{"StartFileForAnotherSize",
                   {"--n", "4", "--dynamics", "random-swap", "--start", testing::fixture("knuth_start.txt")},
                   1,
                   "knuth_start.txt: 3 partners, but the instance has 4 men: give the woman of each man, 0 for single."}),
    [](const ::testing::TestParamInfo<BadAnalyse>& row) { return row.param.name; });

// Knuth's cycle of b-interchanges from its start file and pairs, in both reports; the lowest
// pair first ends stable on the same instance, and a stable start leaves nothing to do.
TEST(AnalyseCommand, ReproducesKnuthsCycleFromAStartAndAnOrder)
{
    const std::string knuth = testing::fixture("knuth_3x3.txt");
    // Knuth's instance from a given start matching, with the interchanges taken in a fixed order
    // of four man:woman pairs.
    const std::vector<std::string> cycle{
        "analyse", "--file",         knuth, "--dynamics", "random-swap", "--start", testing::fixture("knuth_start.txt"),
        "--order", "2:1,3:1,3:2,2:2"};
    const Console text = runConsole(cycle);
    ASSERT_EQ(text.status, 0) << text.err;
    // Step 0 is the start itself, so the start matching comes back after four steps.
    EXPECT_NE(text.out.find("Dynamics random-swap: 4 steps, its matchings repeat from step 0 every 4 steps\n"), std::string::npos)
        << text.out;
    std::vector<std::string> asJson = cycle;
    asJson.push_back("--json");
    const Console json = runConsole(asJson);
    ASSERT_EQ(json.status, 0) << json.err;
    const auto report = nlohmann::json::parse(json.out)["dynamics"]["random-swap"];
    // In JSON the same run stops on the cycle, ends on matching {1, 2, 3}, and has no non-blocking
    // pair to report.
    EXPECT_EQ(report["stopped_by"], "cycle");
    EXPECT_EQ(report["cycle"], (nlohmann::json{{"start", 0}, {"period", 4}}));
    EXPECT_EQ(report["matching"], (nlohmann::json{1, 2, 3}));
    EXPECT_EQ(report["not_blocking"], nullptr);

    // The order names pair 1:1, which is not blocking at the start. The dynamics stops before any
    // step and echoes that pair back.
    const Console notBlocking = runConsole({"analyse", "--file", knuth, "--dynamics", "random-swap", "--order", "1:1", "--json"});
    ASSERT_EQ(notBlocking.status, 0) << notBlocking.err;
    const auto stopped = nlohmann::json::parse(notBlocking.out)["dynamics"]["random-swap"];
    EXPECT_EQ(stopped["stopped_by"], "not blocking");
    EXPECT_EQ(stopped["not_blocking"], (nlohmann::json{1, 1}));
    EXPECT_EQ(stopped["steps"], 0);

    // Taking the lowest blocking pair first, the dynamics ends on a stable matching rather than
    // cycling.
    const Console lowest = runConsole({"analyse", "--file", knuth, "--dynamics", "random-swap", "--order", "lowest", "--json"});
    ASSERT_EQ(lowest.status, 0) << lowest.err;
    EXPECT_EQ(nlohmann::json::parse(lowest.out)["dynamics"]["random-swap"]["stopped_by"], "stable");

    // Starting Roth-Vande Vate from either stable optimum leaves nothing to do. No step is made,
    // and the matching equals the one under stable_matchings.
    for (const char* start : {"men-optimal", "women-optimal"}) {
        const Console stable = runConsole(
            {"analyse", "--file", knuth, "--dynamics", "roth-vande-vate", "--start", start, "--json"});
        ASSERT_EQ(stable.status, 0) << stable.err;
        const auto all = nlohmann::json::parse(stable.out);
        // The option spells the start with a hyphen, while the JSON key uses an underscore.
        const std::string key = std::string(start) == "men-optimal" ? "men_optimal" : "women_optimal";
        EXPECT_EQ(all["dynamics"]["roth-vande-vate"]["steps"], 0) << start;
        EXPECT_EQ(all["dynamics"]["roth-vande-vate"]["matching"], all["stable_matchings"][key]["matching"]) << start;
    }
}

TEST(AnalyseCommand, ReportsACycleThatTheLimitNeverStops)
{
    // A limit of 0 never stops the cycling fixture, yet the report still gives its period of 10
    // swaps.
    const Console console = runConsole({"analyse", "--file", testing::fixture("cycling_8.txt"), "--max-swaps", "0"});
    ASSERT_EQ(console.status, 0) << console.err;
    EXPECT_NE(console.out.find("the matchings repeat every 10 swaps"), std::string::npos) << console.out;
}

// A limit given alone does not bound the search for the cycle, which can take long: the
// command says so before it starts, and only then.
TEST(AnalyseCommand, SaysWhenTheCycleSearchGoesPastALimitGivenAlone)
{
    const std::string file = testing::fixture("cycling_8.txt");
    // DefaultCycleSearch is the bound used when no --cycle-search is given. The note names it and
    // tells how to keep the search at the limit.
    const std::string note = "The swap method stops at swap 5, but its cycle is looked for up to swap "
                             + std::to_string(DefaultCycleSearch) + " (--cycle-search 5 looks no further than the limit).\n";
    // Only a positive limit with no --cycle-search gets the note, in text and JSON alike. An
    // explicit bound, a limit of 0 or no options leave standard error empty.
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
        // Standard error is compared whole, so any extra output there fails the row.
        EXPECT_EQ(console.err, row.err) << ::testing::PrintToString(row.args);
    }
}

// cycling_8's matchings come back at swap 20 (from swap 10, every 10 swaps): a search bound
// one short of it says so in both reports, the bound itself finds the cycle.
struct CycleSearchRow {
    const char* name;
    // Passed verbatim to --cycle-search.
    const char* bound;
    const char* line;           // in the text report
    // Expected value of "cycle_search": an object with the bound and a note when the bound is hit
    // first, and null when the cycle is found within it.
    nlohmann::json cycleSearch; // in the JSON
    // Whether the JSON "cycle" is expected to be non-null.
    bool cycle;
};

class AnalyseCycleSearch : public ::testing::TestWithParam<CycleSearchRow> {};

// Both runs stop at the same 5 swaps; only what is said about the cycle depends on the bound.
TEST_P(AnalyseCycleSearch, SaysWhenTheSearchStopsAtItsBound)
{
    const CycleSearchRow& row = GetParam();
    const std::vector<std::string> args{"analyse",        "--file", testing::fixture("cycling_8.txt"), "--max-swaps", "5",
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

// The first return is at swap 20 (start 10 + period 10). A bound of 19 stops one swap short of it,
// while 20 reaches it.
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
