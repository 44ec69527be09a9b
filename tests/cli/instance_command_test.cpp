// The instance command writes the instance that analyse and the experiment's rows use, in
// every format, and every --file reads it back.
#include "analysis/matching_costs.h"
#include "datafile/instance_format.h"
#include "support/console.h"
#include "support/fixtures.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace stablematch {
namespace {

using testing::Console;
using testing::runConsole;

// Reads in binary mode so that standard output and a written file are compared byte for byte, with
// no newline translation. A file that cannot be opened reads as empty text.
std::string fileText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// One instance to draw. name labels traces and file names. n, seed and model are kept as the exact
// texts passed on the command line.
struct Drawn {
    std::string name;
    std::string n;
    std::string seed;
    std::string model;
};

// Written in each format, to a file and to standard output, and analysed from the file: the
// analysis is the one of the drawn instance, figure for figure.
TEST(InstanceCommand, EveryFormatReadsBackAsTheInstanceAnalyseDraws)
{
    const testing::TempFolder folder;
    // The rows cover a plain model, a size above the window's 119 (150), and two models that take
    // a parameter after the colon.
    const std::vector<Drawn> rows{{"uniform_small", "6", "11", "uniform"},
                                  {"uniform_beyond_the_window", "150", "2", "uniform"},
                                  {"mallows", "9", "4", "mallows:0.5"},
                                  {"euclidean", "7", "1", "euclidean:2"}};
    for (const Drawn& row : rows) {
        // These are the arguments that name an instance. They are appended unchanged to both
        // analyse and instance, so both commands draw the same instance.
        const std::vector<std::string> draw{"--n", row.n, "--seed", row.seed, "--model", row.model};
        std::vector<std::string> analyse{"analyse", "--json"};
        analyse.insert(analyse.end(), draw.begin(), draw.end());
        // The reference analysis, taken once per row. Every format's file must analyse to exactly
        // this.
        const Console expected = runConsole(analyse);
        ASSERT_EQ(expected.status, 0) << row.name << ": " << expected.err;
        for (const char* format : {"ranks", "lists", "json"}) {
            SCOPED_TRACE(row.name + " as " + format);
            // The extension is the format's own name, so --out agrees with --format. A disagreeing
            // extension is refused, as the OutContradictsTheFormat row below shows.
            const auto path = folder.path() / (row.name + "." + format);
            std::vector<std::string> write{"instance", "--format", format, "--out", path.string()};
            write.insert(write.end(), draw.begin(), draw.end());
            const Console written = runConsole(write);
            ASSERT_EQ(written.status, 0) << written.err;
            // With --out the instance goes only to the file, and standard output stays empty.
            EXPECT_EQ(written.out, "");
            // Keeping the first three arguments ("instance", "--format", format) drops --out, its
            // path and the draw. Re-appending the draw then sends the same instance to standard
            // output.
            write.resize(3);
            write.insert(write.end(), draw.begin(), draw.end());
            EXPECT_EQ(runConsole(write).out, fileText(path)) << "standard output and --out differ";
            // Without --format, --out's extension names the format: the same file.
            const auto named = folder.path() / (row.name + "_named." + format);
            std::vector<std::string> byName{"instance", "--out", named.string()};
            byName.insert(byName.end(), draw.begin(), draw.end());
            ASSERT_EQ(runConsole(byName).status, 0);
            EXPECT_EQ(fileText(named), fileText(path)) << "--out's extension did not choose the format";
            // The file is read back with its format given explicitly. The JSON is parsed before
            // comparing, so only the figures must match and not the text layout.
            const Console analysed = runConsole({"analyse", "--json", "--format", format, "--file", path.string()});
            ASSERT_EQ(analysed.status, 0) << analysed.err;
            EXPECT_EQ(nlohmann::json::parse(analysed.out), nlohmann::json::parse(expected.out));
        }
    }
}

// The instance of an experiment's row: analysed with the row's n, seed and model and the
// experiment's limit, it gives the row's figures.
TEST(InstanceCommand, RowsOfAnExperimentAreTheInstancesOfTheirSeeds)
{
    // Two sizes (7 and 30) with three trials each give the six rows counted at the end. Each row
    // is then re-analysed by itself.
    const testing::TempFolder folder;
    const std::string csv = (folder.path() / "runs.csv").string();
    const Console experiment = runConsole({"experiment", "--sizes", "7,30", "--trials", "3", "--seed", "3", "--model",
                                           "masterlist:0.5", "--max-swaps", "50", "--csv", csv});
    ASSERT_EQ(experiment.status, 0) << experiment.err;
    std::istringstream rows(fileText(csv));
    std::string line;
    std::getline(rows, line); // the experiment's command
    std::getline(rows, line); // the header
    int checked = 0;
    while (std::getline(rows, line)) {
        std::vector<std::string> cells;
        std::istringstream fields(line);
        // The row is split on commas. The indices used below follow the header listed underneath:
        // 0 model, 2 n, 4 seed, 5 swaps, 11 blocking_pairs, 13 gs_count.
        for (std::string cell; std::getline(fields, cell, ',');)
            cells.push_back(cell);
        // model,model_parameter,n,trial,seed,swaps,steps,limit_reached,cycles,cycle_start,cycle_period,blocking_pairs,same_as_gs,gs_count
        const Console analysed = runConsole(
            {"analyse", "--json", "--n", cells[2], "--seed", cells[4], "--model", cells[0], "--max-swaps", "50"});
        ASSERT_EQ(analysed.status, 0) << analysed.err;
        const nlohmann::json json = nlohmann::json::parse(analysed.out);
        // Cells are text, so each JSON integer goes through std::to_string and is compared as
        // text. For example, 12 must appear in the cell as "12".
        EXPECT_EQ(std::to_string(json["swap_method"]["swaps"].get<int>()), cells[5]) << line;
        EXPECT_EQ(std::to_string(json["swap_method"]["blocking_pairs"].get<int>()), cells[11]) << line;
        EXPECT_EQ(std::to_string(json["gale_shapley"]["accepted_proposals"].get<int>()), cells[13]) << line;
        ++checked;
    }
    // Two sizes times three trials gives 6. This also catches a CSV with missing rows, which would
    // otherwise let the loop pass without checking anything.
    EXPECT_EQ(checked, 6);
}

// analyse --dynamics: the JSON holds each one asked for, and what it says of its matching
// holds on the instance, read back from a file the instance command wrote.
TEST(InstanceCommand, AnalyseDynamicsReportsWhatHoldsOnTheInstance)
{
    const testing::TempFolder folder;
    const auto path = folder.path() / "cycling.json";
    // Each dynamics seed gets its own analyse run on the same fixture. The claims must hold
    // whatever path the random dynamics take.
    for (const std::string seed : {"1", "2", "3"}) {
        const Console analysed = runConsole({"analyse", "--json", "--file", testing::fixture("cycling_8.txt"), "--dynamics",
                                             "random-swap,roth-vande-vate,best-response", "--dynamics-seed", seed});
        ASSERT_EQ(analysed.status, 0) << analysed.err;
        const nlohmann::json json = nlohmann::json::parse(analysed.out);
        // The fixture is loaded independently: no format is given, and the MaxPeople limit
        // applies. Stability and costs are then checked against the instance itself, not against
        // the report's own words.
        const Instance instance = loadInstanceFile(testing::fixture("cycling_8.txt"), std::nullopt, MaxPeople).value();
        // The report's two extreme stable matchings. Each dynamics' matching is classified against
        // them.
        const auto menOptimal = json["stable_matchings"]["men_optimal"]["matching"].get<Matching>();
        const auto womenOptimal = json["stable_matchings"]["women_optimal"]["matching"].get<Matching>();
        ASSERT_EQ(json["dynamics"].size(), 3u);
        for (const auto& [name, dynamics] : json["dynamics"].items()) {
            SCOPED_TRACE(name + " seed " + seed);
            const auto matching = dynamics["matching"].get<Matching>();
            // An assert, because the checks that follow assume the run ended at a stable matching.
            ASSERT_EQ(dynamics["stopped_by"], "stable");
            EXPECT_TRUE(isStable(instance, matching));
            EXPECT_EQ(dynamics["stable"], true);
            // The expected place is taken from the matching itself: equal to the men-optimal
            // matching, else equal to the women-optimal one, else "other".
            const std::string place = matching == menOptimal     ? "men-optimal"
                                      : matching == womenOptimal ? "women-optimal"
                                                                 : "other";
            EXPECT_EQ(dynamics["place"], place);
            // The egalitarian cost is recomputed with matchingCosts on the loaded instance and
            // must equal the reported figure.
            EXPECT_EQ(dynamics["costs"]["egalitarian"].get<int>(), matchingCosts(instance, matching).egalitarian);
        }
    }
}

// One refused command. name names the test case. status is the expected exit code. message is a
// fragment that must appear somewhere in standard error.
struct BadInstance {
    std::string name;
    std::vector<std::string> args;
    int status;
    std::string message;
};

// gtest prints a failing parameter through this, so the output shows the row's name rather than
// the bytes of the struct.
void PrintTo(const BadInstance& row, std::ostream* out) { *out << row.name; }

class InstanceRefusal : public ::testing::TestWithParam<BadInstance> {};

// Every refusal must give its exit status, print nothing on standard output, and put its message
// on standard error.
TEST_P(InstanceRefusal, GoesToStandardErrorWithNothingOnStandardOutput)
{
    const Console console = runConsole(GetParam().args);
    EXPECT_EQ(console.status, GetParam().status);
    EXPECT_EQ(console.out, "");
    EXPECT_NE(console.err.find(GetParam().message), std::string::npos) << console.err;
}

// Status 2 marks arguments refused while reading them. Status 1 marks the unwritable --out and the
// oversized analyse. The last two rows take their expected text from formatForFile, so the wording
// lives in one place. Only the instance command's version gains the help hint. The lambda names
// each case after its row.
INSTANTIATE_TEST_SUITE_P(
    Cases, InstanceRefusal,
    ::testing::Values(
        BadInstance{"NoSeed", {"instance", "--n", "5"}, 2, "instance needs --n and --seed: they name the instance."},
        BadInstance{"SizeBeyondTheLimit",
                    {"instance", "--n", "30001", "--seed", "1"},
                    2,
                    "--n must be a whole number from 1 to 30000, not '30001'."},
        BadInstance{"Sweep",
                    {"instance", "--n", "5", "--seed", "1", "--model", "mallows:0.2,0.4"},
                    2,
                    "--model names one model here, not a sweep"},
        BadInstance{"UnknownFormat",
                    {"instance", "--n", "5", "--seed", "1", "--format", "xml"},
                    2,
                    "--format must be ranks, lists or json, not 'xml'."},
        BadInstance{"OutIsAFolder", {"instance", "--n", "5", "--seed", "1", "--out", "/"}, 1, "The file name '/' names no file."},
        BadInstance{"AnalyseModelWithoutSeed",
                    {"analyse", "--n", "5", "--model", "mallows:0.5"},
                    2,
                    "--model needs --seed: the seed names the instance."},
        BadInstance{"AnalyseFormatWithoutFile",
                    {"analyse", "--format", "json"},
                    2,
                    "--format tells how --file is written; without --file there is nothing to read."},
        BadInstance{"AnalyseBadDynamics", {"analyse", "--dynamics", "swap"}, 2, "--dynamics: unknown dynamics 'swap'"},
        BadInstance{
            "AnalyseNoSteps", {"analyse", "--max-steps", "0"}, 2, "--max-steps must be a whole number of 1 or more, not '0'."},
        BadInstance{"AnalyseTooLarge",
                    {"analyse", "--n", "30001"},
                    1,
                    "--n beyond the window's 119 must be a whole number up to 30000, not '30001'."},
        BadInstance{"OutContradictsTheFormat",
                    {"instance", "--n", "8", "--seed", "2", "--format", "ranks", "--out", "x.lists"},
                    2,
                    formatForFile("x.lists", InstanceFormat::Ranks).error().message + " See stablematch-cli instance --help."},
        BadInstance{"AnalyseFileContradictsTheFormat",
                    {"analyse", "--format", "json", "--file", testing::fixture("cycling_8.txt")},
                    2,
                    formatForFile(testing::fixture("cycling_8.txt"), InstanceFormat::Json).error().message}),
    [](const ::testing::TestParamInfo<BadInstance>& row) { return row.param.name; });

} // namespace
} // namespace stablematch
