// --summary-json against the CSV of the same experiment: every figure recomputed from the
// rows, with its interval by the formulas written out here.
#include "support/console.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace stablematch {
namespace {

using testing::Console;
using testing::runConsole;

TEST(SummaryJson, FiguresAndIntervalsAgreeWithTheRowsOfTheCsv)
{
    const testing::TempFolder folder;
    const std::string csv = (folder.path() / "runs.csv").string();
    const std::string json = (folder.path() / "summary.json").string();
    // The CSV and the summary come from the same run. --jobs 1 runs 40 trials at each of sizes 8
    // and 30.
    const Console console = runConsole({"experiment", "--sizes", "8,30", "--trials", "40", "--max-swaps", "200", "--seed", "9",
                                        "--jobs", "1", "--csv", csv, "--summary-json", json});
    ASSERT_EQ(console.status, 0) << console.err;
    EXPECT_NE(console.out.find("95% intervals"), std::string::npos);

    std::ifstream in(csv);
    std::string command;
    std::getline(in, command);
    std::string header;
    std::getline(in, header);
    // Maps each header name to its index, so cells are found by name whatever the column order.
    std::map<std::string, std::size_t> column;
    {
        std::istringstream names(header);
        std::size_t at = 0;
        for (std::string name; std::getline(names, name, ',');)
            column[name] = at++;
    }
    std::map<int, std::vector<std::vector<std::string>>> rowsOfSize;
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells;
        std::istringstream fields(line);
        for (std::string cell; std::getline(fields, cell, ',');)
            cells.push_back(cell);
        // Rows are grouped by their n cell, to match each size entry in the summary.
        rowsOfSize[std::stoi(cells[column["n"]])].push_back(cells);
    }

    std::ifstream jsonFile(json);
    const nlohmann::json summary = nlohmann::json::parse(jsonFile);
    EXPECT_EQ("# " + summary["command"].get<std::string>(), command);
    ASSERT_EQ(summary["sizes"].size(), 2u);
    // The two-sided 95% quantile of the normal distribution, matching the "95% intervals" in the
    // report.
    const double z = 1.959963984540054;
    for (const nlohmann::json& size : summary["sizes"]) {
        const auto& rows = rowsOfSize.at(size["n"].get<int>());
        ASSERT_EQ(size["trials"].get<std::size_t>(), rows.size());
        const auto count = static_cast<double>(rows.size());
        double sum = 0;
        double squares = 0;
        double same = 0;
        for (const auto& row : rows) {
            const double swaps = std::stod(row[column["swaps"]]);
            sum += swaps;
            squares += swaps * swaps;
            same += row[column["same_as_gs"]] == "1" ? 1 : 0;
        }
        const double mean = sum / count;
        // The mean's interval is z times the square root of the sample variance divided by count.
        // The variance is taken as (sum of squares − count·mean²)/(count − 1). For example, swaps
        // 1, 2, 3 give a mean of 2, a variance of (14 − 12)/2 = 1, and a half-width of 1.96·√(1/3)
        // ≈ 1.13.
        const double halfWidth = z * std::sqrt((squares - count * mean * mean) / (count - 1) / count);
        EXPECT_NEAR(size["mean_swaps"]["value"].get<double>(), mean, 1e-9);
        EXPECT_NEAR(size["mean_swaps"]["low"].get<double>(), mean - halfWidth, 1e-9);
        EXPECT_NEAR(size["mean_swaps"]["high"].get<double>(), mean + halfWidth, 1e-9);
        // Wilson's interval in its centre-and-half-width form.
        const double p = same / count;
        const double centre = (p + z * z / (2 * count)) / (1 + z * z / count);
        // For example, 20 of 40 give p = 0.5 and a centre of 0.5. The half-width is
        // 1.96/1.096·√(0.00625 + 0.0006) ≈ 0.148, so the interval is about 0.352 to 0.648.
        const double half = z / (1 + z * z / count) * std::sqrt(p * (1 - p) / count + z * z / (4 * count * count));
        EXPECT_NEAR(size["share_same_as_gs"]["value"].get<double>(), p, 1e-12);
        // With no successes the low end is expected to be exactly 0. With all successes the high
        // end is expected to be exactly 1.
        EXPECT_NEAR(size["share_same_as_gs"]["low"].get<double>(), same == 0 ? 0 : centre - half, 1e-9);
        EXPECT_NEAR(size["share_same_as_gs"]["high"].get<double>(), same == count ? 1 : centre + half, 1e-9);
        const auto& median = size["median_swaps"];
        // The median is not recomputed here. Only its interval is required to contain it.
        EXPECT_LE(median["low"].get<double>(), median["value"].get<double>());
        EXPECT_GE(median["high"].get<double>(), median["value"].get<double>());
        // In this run the summary must have no mean number of stable matchings.
        EXPECT_TRUE(size["mean_stable_matchings"].is_null());
        EXPECT_FALSE(size.contains("dynamics")) << "without --dynamics the summary is as before";
    }
}

// Wilson's interval in its centre-and-half-width form, written out apart from the program's.
void expectWilson(const nlohmann::json& estimate, double successes, double count, const std::string& what)
{
    // The same constant and formulas as in the first test. what labels the failure with the
    // dynamics, size and place.
    const double z = 1.959963984540054;
    const double p = successes / count;
    const double centre = (p + z * z / (2 * count)) / (1 + z * z / count);
    const double half = z / (1 + z * z / count) * std::sqrt(p * (1 - p) / count + z * z / (4 * count * count));
    EXPECT_NEAR(estimate["value"].get<double>(), p, 1e-12) << what;
    EXPECT_NEAR(estimate["low"].get<double>(), successes == 0 ? 0 : centre - half, 1e-9) << what;
    EXPECT_NEAR(estimate["high"].get<double>(), successes == count ? 1 : centre + half, 1e-9) << what;
}

TEST(SummaryJson, DynamicsFiguresAgreeWithTheirColumns)
{
    const testing::TempFolder folder;
    const std::string csv = (folder.path() / "runs.csv").string();
    const std::string json = (folder.path() / "summary.json").string();
    // Each name here has the CSV columns name_place, name_stable and name_steps, plus its own
    // entry under the summary's "dynamics".
    const std::vector<std::string> dynamics{"roth-vande-vate", "random-swap"};
    const Console console = runConsole({"experiment", "--sizes", "6,16", "--trials", "30", "--seed", "5", "--jobs", "2",
                                        "--dynamics", "roth-vande-vate,random-swap", "--max-steps", "200", "--csv", csv,
                                        "--summary-json", json});
    ASSERT_EQ(console.status, 0) << console.err;
    EXPECT_NE(console.out.find("Dynamics (95% intervals"), std::string::npos) << console.out;

    std::ifstream in(csv);
    std::string line;
    std::getline(in, line);
    std::getline(in, line);
    std::map<std::string, std::size_t> column;
    {
        std::istringstream names(line);
        std::size_t at = 0;
        for (std::string name; std::getline(names, name, ',');)
            column[name] = at++;
    }
    std::map<int, std::vector<std::vector<std::string>>> rowsOfSize;
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        // The appended comma makes getline keep an empty last field. Without it, a row ending in
        // an empty cell would come out one cell short.
        std::istringstream fields(line + ',');
        for (std::string cell; std::getline(fields, cell, ',');)
            cells.push_back(cell);
        rowsOfSize[std::stoi(cells[column["n"]])].push_back(cells);
    }
    std::ifstream jsonFile(json);
    const nlohmann::json summary = nlohmann::json::parse(jsonFile);
    ASSERT_EQ(summary["sizes"].size(), 2u);
    int limited = 0;
    for (const nlohmann::json& size : summary["sizes"]) {
        const auto& rows = rowsOfSize.at(size["n"].get<int>());
        const auto count = static_cast<double>(rows.size());
        ASSERT_EQ(size["dynamics"].size(), dynamics.size());
        for (const std::string& name : dynamics) {
            const nlohmann::json& d = size["dynamics"][name];
            std::map<std::string, double> places;
            double stable = 0;
            double sum = 0;
            double squares = 0;
            for (const auto& row : rows) {
                // Places are counted over every run, stable or not. Steps are summed only over
                // runs that ended stable.
                ++places[row[column[name + "_place"]]];
                if (row[column[name + "_stable"]] != "1")
                    continue;
                const double steps = std::stod(row[column[name + "_steps"]]);
                ++stable;
                sum += steps;
                squares += steps * steps;
            }
            const std::string what = name + " at n = " + std::to_string(size["n"].get<int>());
            expectWilson(d["share_stable"], stable, count, what);
            // runs counts every row of the size. stable_runs counts only those whose _stable cell
            // is "1".
            EXPECT_EQ(d["runs"].get<double>(), count) << what;
            EXPECT_EQ(d["stable_runs"].get<double>(), stable) << what;
            ASSERT_EQ(d["places"].size(), 5u);
            for (const char* place : {"only", "men-optimal", "women-optimal", "other", "not stable"})
                expectWilson(d["places"][place], places[place], count, what + ", " + place);
            limited += stable < count ? 1 : 0;
            if (stable == 0) {
                // With no stable run there are no steps to average, so mean_steps must be null.
                EXPECT_TRUE(d["mean_steps"].is_null()) << what;
                continue;
            }
            const double mean = sum / stable;
            EXPECT_NEAR(d["mean_steps"]["value"].get<double>(), mean, 1e-9) << what;
            // The interval is checked only with two or more stable runs, since the variance
            // divides by stable − 1. The tolerance is looser than for the mean.
            if (stable >= 2) {
                const double half = 1.959963984540054 * std::sqrt((squares - stable * mean * mean) / (stable - 1) / stable);
                EXPECT_NEAR(d["mean_steps"]["low"].get<double>(), mean - half, 1e-6) << what;
                EXPECT_NEAR(d["mean_steps"]["high"].get<double>(), mean + half, 1e-6) << what;
            }
        }
    }
    EXPECT_GT(limited, 0) << "some runs should stop at the limit, which the mean leaves out";
}

TEST(SummaryJson, AnUnwritableNameIsRefusedBeforeAnyWork)
{
    const testing::TempFolder folder;
    // The summary's file name is a folder. The run must exit with 1 and print nothing on standard
    // output, not even the small experiment's report.
    const Console console = runConsole({"experiment", "--sizes", "5", "--trials", "2", "--summary-json", folder.path().string()});
    EXPECT_EQ(console.status, 1);
    EXPECT_EQ(console.out, "");
}

} // namespace
} // namespace stablematch
