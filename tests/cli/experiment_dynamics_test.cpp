// Each row of an experiment with --dynamics against `analyse --dynamics` of the same instance:
// the row's seed, model and --max-steps (and --start and --order) given to analyse must give
// every figure the row holds, for each dynamics, whether it reached a stable matching, stopped
// at the limit or cycled.
#include "support/console.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <sstream>

namespace stablematch {
namespace {

using testing::Console;
using testing::readWholeFile;
using testing::runConsole;

const std::vector<std::string> Dynamics{"random-swap", "roth-vande-vate", "best-response"};

struct ModelRow {
    std::string name;
    std::string model;
    bool someStopAtTheLimit = true;     // the model's instances are hard enough for that at n = 14
    std::vector<std::string> options{}; // --start and --order, given to both commands
};

void PrintTo(const ModelRow& row, std::ostream* out) { *out << row.name; }

class DynamicsRows : public ::testing::TestWithParam<ModelRow> {};

TEST_P(DynamicsRows, AreWhatAnalyseGivesForTheRowsSeedAndModel)
{
    const testing::TempFolder folder;
    const std::string csv = (folder.path() / "runs.csv").string();
    // A limit that some runs at n = 14 reach and others do not, so both kinds of row occur.
    const std::string maxSteps = "150";
    std::vector<std::string> experimentArgs{"experiment",
                                            "--model",
                                            GetParam().model,
                                            "--sizes",
                                            "5,14",
                                            "--trials",
                                            "4",
                                            "--seed",
                                            "21",
                                            "--jobs",
                                            "2",
                                            "--dynamics",
                                            "random-swap,roth-vande-vate,best-response",
                                            "--max-steps",
                                            maxSteps,
                                            "--csv",
                                            csv};
    experimentArgs.insert(experimentArgs.end(), GetParam().options.begin(), GetParam().options.end());
    const Console experiment = runConsole(experimentArgs);
    ASSERT_EQ(experiment.status, 0) << experiment.err;

    std::istringstream lines(readWholeFile(csv));
    std::string line;
    std::getline(lines, line); // the experiment's line
    std::getline(lines, line);
    std::map<std::string, std::size_t> column;
    {
        std::istringstream names(line);
        std::size_t at = 0;
        for (std::string name; std::getline(names, name, ',');)
            column[name] = at++;
    }
    std::map<std::string, int> reached; // per dynamics: rows that reached a stable matching
    int cycled = 0;                     // runs that cycled, in the lowest order
    int rows = 0;
    while (std::getline(lines, line)) {
        std::vector<std::string> cells;
        std::istringstream fields(line + ',');
        for (std::string cell; std::getline(fields, cell, ',');)
            cells.push_back(cell);
        const auto cell = [&](const std::string& name) { return cells.at(column.at(name)); };
        std::vector<std::string> analyseArgs{"analyse",     "--json",
                                             "--n",         cell("n"),
                                             "--seed",      cell("seed"),
                                             "--model",     cell("model"),
                                             "--dynamics",  "random-swap,roth-vande-vate,best-response",
                                             "--max-steps", maxSteps};
        analyseArgs.insert(analyseArgs.end(), GetParam().options.begin(), GetParam().options.end());
        const Console analyse = runConsole(analyseArgs);
        ASSERT_EQ(analyse.status, 0) << analyse.err;
        const nlohmann::json json = nlohmann::json::parse(analyse.out);
        for (const std::string& name : Dynamics) {
            const nlohmann::json& d = json["dynamics"][name];
            const std::string where = name + " in the row " + line;
            EXPECT_EQ(cell(name + "_steps"), std::to_string(d["steps"].get<long long>())) << where;
            EXPECT_EQ(cell(name + "_stable"), d["stable"].get<bool>() ? "1" : "0") << where;
            EXPECT_EQ(cell(name + "_place"), d["place"].get<std::string>()) << where;
            EXPECT_EQ(cell(name + "_blocking_pairs"), std::to_string(d["blocking_pairs"].get<int>())) << where;
            EXPECT_EQ(cell(name + "_singles"), std::to_string(d["singles"].get<int>())) << where;
            const bool costed = !d["costs"].is_null();
            EXPECT_EQ(cell(name + "_cost_men"), costed ? std::to_string(d["costs"]["men"].get<int>()) : "") << where;
            EXPECT_EQ(cell(name + "_cost_women"), costed ? std::to_string(d["costs"]["women"].get<int>()) : "") << where;
            if (column.contains(name + "_cycles")) {
                const nlohmann::json& cycle = d["cycle"];
                EXPECT_EQ(cell(name + "_cycles"), cycle.is_null() ? "0" : "1") << where;
                EXPECT_EQ(cell(name + "_cycle_start"), cycle.is_null() ? "" : std::to_string(cycle["start"].get<long long>()))
                    << where;
                EXPECT_EQ(cell(name + "_cycle_period"), cycle.is_null() ? "" : std::to_string(cycle["period"].get<long long>()))
                    << where;
                cycled += cycle.is_null() ? 0 : 1;
            }
            reached[name] += d["stable"].get<bool>() ? 1 : 0;
        }
        ++rows;
    }
    EXPECT_EQ(rows, 8);
    // The table's point is lost if every run ends the same way.
    const int stable = reached["random-swap"] + reached["roth-vande-vate"] + reached["best-response"];
    EXPECT_GT(stable, 0);
    if (GetParam().someStopAtTheLimit) {
        EXPECT_LT(stable, 3 * rows);
    }
    if (GetParam().name == "UniformInTheLowestOrder") {
        EXPECT_GT(cycled, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Models, DynamicsRows,
                         ::testing::Values(ModelRow{"Uniform", "uniform"}, ModelRow{"Mallows", "mallows:0.6"},
                                           ModelRow{"MasterList", "masterlist:0.4"}, ModelRow{"Euclidean", "euclidean:2", false},
                                           ModelRow{"UniformInTheLowestOrder", "uniform", true, {"--order", "lowest"}},
                                           ModelRow{"MallowsFromTheWomenOptimalMatching",
                                                    "mallows:0.6",
                                                    false,
                                                    {"--start", "women-optimal", "--order", "lowest"}}),
                         [](const ::testing::TestParamInfo<ModelRow>& row) { return row.param.name; });

} // namespace
} // namespace stablematch
