/*
 * Checks the analysis of one instance in its two outputs, the JSON from analysisJson and the text
 * from printAnalysisReport. Most tests analyse the cycling_8 fixture with a limit of 32767, then
 * compare key sets, values and whole report lines against the InstanceAnalysis fields they come
 * from. One test overwrites the costs with wide figures to check how the columns are sized. The
 * interrupted-report rows each change a finished analysis through a function, marking one part as
 * interrupted and adjusting its counts. They then check which lines are printed, which are not,
 * and the JSON values at given pointers.
 */
#include "analysis/analysis_json.h"
#include "cli/analysis_report.h"
#include "support/analysis_instances.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>
#include <vector>

namespace stablematch {
namespace {

// Collecting the keys into a set makes the comparisons ignore order while still failing on any
// missing or extra key.
std::set<std::string> keysOf(const nlohmann::json& object)
{
    std::set<std::string> keys;
    for (const auto& item : object.items())
        keys.insert(item.key());
    return keys;
}

TEST(AnalysisJson, HoldsEveryFieldOnACyclingFixture)
{
    // cycling_8 never ends by itself, so the run stops at the limit of 32767 swaps.
    const InstanceAnalysis analysis = analyseInstance(testing::fixtureInstance("cycling_8.txt"), 32767);
    const nlohmann::json json = analysisJson(analysis);
    const std::set<std::string> costKeys{"men", "women", "egalitarian", "sex_equality", "regret"};

    // An analysis that was not interrupted has exactly these top-level keys, with "interrupted"
    // null.
    EXPECT_EQ(keysOf(json), (std::set<std::string>{"n", "interrupted", "swap_method", "gale_shapley", "stable_matchings"}));
    EXPECT_EQ(json["n"], 8);
    EXPECT_TRUE(json["interrupted"].is_null());

    const auto& swap = json["swap_method"];
    EXPECT_EQ(keysOf(swap), (std::set<std::string>{"matching", "swaps", "steps", "stopped_by", "cycle", "cycle_search", "costs",
                                                   "blocking_pairs", "stable", "nearest_stable"}));
    EXPECT_TRUE(swap["cycle_search"].is_null()) << "the default search finds this cycle";
    EXPECT_EQ(swap["matching"].get<Matching>(), analysis.swapMethod.run.matching);
    EXPECT_EQ(swap["swaps"], 32767);
    EXPECT_EQ(swap["steps"], analysis.swapMethod.run.steps);
    EXPECT_EQ(swap["stopped_by"], "limit");
    // The cycle starts at swap 10 with period 10; period_steps is taken from the analysis, not
    // fixed.
    EXPECT_EQ(swap["cycle"],
              (nlohmann::json{{"start", 10}, {"period", 10}, {"period_steps", analysis.swapMethod.run.cycle->periodSteps}}));
    EXPECT_EQ(keysOf(swap["costs"]), costKeys);
    EXPECT_EQ(swap["costs"]["regret"], analysis.swapMethod.costs.regret);
    // "blocking_pairs" holds the number of pairs, not the list.
    EXPECT_EQ(swap["blocking_pairs"], analysis.swapMethod.blockingPairs.size());
    EXPECT_EQ(swap["stable"], analysis.swapMethod.stable);
    // A nearest stable matching and its distance appear only when the swap method's matching is
    // unstable.
    if (analysis.swapMethod.stable) {
        EXPECT_TRUE(swap["nearest_stable"].is_null());
    } else {
        EXPECT_EQ(keysOf(swap["nearest_stable"]), (std::set<std::string>{"matching", "distance"}));
        EXPECT_EQ(swap["nearest_stable"]["distance"], analysis.swapMethod.nearestStableDistance);
    }

    const auto& galeShapley = json["gale_shapley"];
    EXPECT_EQ(keysOf(galeShapley),
              (std::set<std::string>{"matching", "accepted_proposals", "proposals", "costs", "is_men_optimal"}));
    EXPECT_EQ(galeShapley["accepted_proposals"], analysis.galeShapley.acceptedProposals);
    // With the men proposing, each man proposes down his list to his final partner and no
    // further, in any order of proposals: the proposals in all are the men's rank sum.
    EXPECT_EQ(galeShapley["proposals"], galeShapley["costs"]["men"]);
    EXPECT_EQ(galeShapley["is_men_optimal"], true);

    const auto& stable = json["stable_matchings"];
    EXPECT_EQ(keysOf(stable), (std::set<std::string>{"count", "complete", "interrupted", "rotations", "men_optimal",
                                                     "women_optimal", "egalitarian", "minimum_regret", "sex_equal"}));
    EXPECT_EQ(stable["rotations"], 3); // its four stable matchings lie on one chain of three rotations
    EXPECT_EQ(stable["count"], analysis.stableMatchings.count);
    EXPECT_EQ(stable["complete"], true);
    EXPECT_EQ(stable["interrupted"], false);
    for (const char* name : {"men_optimal", "women_optimal", "egalitarian", "minimum_regret", "sex_equal"}) {
        EXPECT_EQ(keysOf(stable[name]), (std::set<std::string>{"matching", "costs"})) << name;
        EXPECT_EQ(keysOf(stable[name]["costs"]), costKeys) << name;
        // Each reported matching has one entry per man, 8 here.
        EXPECT_EQ(stable[name]["matching"].size(), 8u) << name;
    }
    // The men-optimal stable matching is the one Gale-Shapley found.
    EXPECT_EQ(stable["men_optimal"]["matching"], galeShapley["matching"]);
}

TEST(AnalysisJson, RunThatNeverEndsHasNoCounts)
{
    // With a limit of 0 the run never stops, so swaps and steps are null while the cycle is still
    // reported.
    const nlohmann::json json = analysisJson(analyseInstance(testing::fixtureInstance("cycling_8.txt"), 0));
    EXPECT_EQ(json["swap_method"]["stopped_by"], "never");
    EXPECT_TRUE(json["swap_method"]["swaps"].is_null());
    EXPECT_TRUE(json["swap_method"]["steps"].is_null());
    EXPECT_EQ(json["swap_method"]["cycle"]["start"], 10);
}

// The expected lines are built from the analysis's own figures, so only wording and layout are
// fixed here.
TEST(AnalysisReport, ShowsCountsCycleAndCostTable)
{
    const InstanceAnalysis analysis = analyseInstance(testing::fixtureInstance("cycling_8.txt"), 32767);
    std::ostringstream out;
    printAnalysisReport(out, analysis);
    const std::string text = out.str();
    const auto costs = analysis.galeShapley.costs;
    // Each expected line ends in its newline, so nothing may follow its last figure on that line.
    for (const std::string& line : {
             std::string("Instance: n = 8\n"),
             "Swap method (limit 32767): 32767 swaps in " + std::to_string(analysis.swapMethod.run.steps)
                 + " steps, stopped by the limit\n",
             "  Cycle: from swap 10 the matchings repeat every 10 swaps ("
                 + std::to_string(analysis.swapMethod.run.cycle->periodSteps) + " steps)\n",
             "Gale-Shapley: " + std::to_string(analysis.galeShapley.acceptedProposals) + " accepted proposals of "
                 + std::to_string(costs.men) + " in all, the men-optimal matching\n",
             "Stable matchings: " + std::to_string(analysis.stableMatchings.count) + " (all of them), "
                 + std::to_string(analysis.stableMatchings.rotations) + " rotations\n",
             std::string("  matching             men   women  egalitarian  sex-equality  regret\n"),
         }) {
        EXPECT_NE(text.find(line), std::string::npos) << "missing: " << line << "in:\n" << text;
    }
    std::ostringstream row;
    // A name field of 16 after two spaces, then columns 8, 8, 13, 14 and 8 wide: the widths used
    // when every figure is small.
    row << "  Gale-Shapley    " << std::setw(8) << costs.men << std::setw(8) << costs.women << std::setw(13) << costs.egalitarian
        << std::setw(14) << costs.sexEquality << std::setw(8) << costs.regret << '\n';
    EXPECT_NE(text.find(row.str()), std::string::npos) << text;
    // The rows of the cost table after Gale-Shapley's, found by their names.
    for (const char* name : {"  swap method ", "  women-optimal ", "  egalitarian ", "  minimum regret ", "  sex-equal "})
        EXPECT_NE(text.find(name), std::string::npos) << name;
}

// Figures of 8 digits and more (a women's rank sum from about n = 4000) keep two spaces before
// them: every column grows to its widest figure and stays right-aligned under its heading.
TEST(AnalysisReport, SizesTheCostColumnsToTheirFigures)
{
    InstanceAnalysis analysis = analyseInstance(testing::fixtureInstance("cycling_8.txt"), 32767);
    // Figures of up to ten digits replace both cost sets, while the stable matchings' rows keep
    // their small figures.
    analysis.swapMethod.costs = {295254, 17794119, 18089373, 17498865, 3999};
    analysis.galeShapley.costs = {1234567890, 7, 1234567897, 1234567883, 12};
    std::ostringstream out;
    printAnalysisReport(out, analysis);
    std::istringstream lines(out.str());
    std::string line;
    // Skips to the table's heading line.
    while (std::getline(lines, line) && !line.starts_with("  matching"))
        continue;
    const std::string heading = line;
    // Where each heading ends: the figures below it must end there too.
    std::vector<std::size_t> ends;
    // Column 18 is where the figures start: two spaces, then a name field of 16. The last
    // character of each heading word past it marks a column's end, giving five for the five
    // headings.
    for (std::size_t at = 16 + 2; at < heading.size(); ++at) {
        if (heading[at] != ' ' && (at + 1 == heading.size() || heading[at + 1] == ' '))
            ends.push_back(at);
    }
    ASSERT_EQ(ends.size(), 5u) << heading;
    int rows = 0;
    // Rows run until the empty line after the table. Each row must be as long as the heading and
    // have a figure ending at each column end.
    while (std::getline(lines, line) && !line.empty()) {
        ++rows;
        SCOPED_TRACE(line);
        EXPECT_EQ(line.size(), heading.size());
        for (const std::size_t end : ends) {
            ASSERT_LT(end, line.size());
            EXPECT_NE(line[end], ' ');
            // The last column has nothing after it.
            if (end + 1 < line.size()) {
                EXPECT_EQ(line[end + 1], ' ');
            }
        }
        // Two spaces at least before every figure.
        std::istringstream words(line.substr(18));
        std::string word;
        std::size_t from = 18;
        while (words >> word) {
            const std::size_t at = line.find(word, from);
            EXPECT_EQ(line.substr(at - 2, 2), "  ") << word;
            from = at + word.size();
        }
    }
    // The Gale-Shapley row and the five rows named in the previous test.
    EXPECT_EQ(rows, 6);
    // Each column is as wide as its widest figure or heading plus two. Men: 1234567890 gives 12.
    // Women: 17794119 gives 10. The egalitarian and sex-equality headings (11 and 12 letters)
    // still give 13 and 14, since 10 digits plus two is 12. Regret stays at 8.
    EXPECT_NE(out.str().find("  swap method           295254  17794119     18089373      17498865    3999\n"), std::string::npos)
        << out.str();
}

// An interrupted analysis reports the parts it finished and what the interrupted one reached,
// and nothing of the parts after it; the JSON says which part it was and leaves the rest null.
struct InterruptedRow {
    const char* name;
    // Changes a fully computed analysis to look interrupted at one point.
    std::function<void(InstanceAnalysis&)> interrupt;
    // Text that must appear in the report.
    std::vector<std::string> shown;
    // Text that must not appear anywhere in the report.
    std::vector<std::string> hidden;
    std::vector<std::pair<std::string, nlohmann::json>> json; // JSON pointer, value
};

void PrintTo(const InterruptedRow& row, std::ostream* out) { *out << row.name; }

class InterruptedReportTest : public ::testing::TestWithParam<InterruptedRow> {};

TEST_P(InterruptedReportTest, ShowsWhatWasReachedAndNothingAfter)
{
    InstanceAnalysis analysis = analyseInstance(testing::fixtureInstance("cycling_8.txt"), 32767);
    // The parts after the interrupted one still hold computed data, so hiding them has to come
    // from the interruption mark alone.
    GetParam().interrupt(analysis);
    std::ostringstream out;
    printAnalysisReport(out, analysis);
    const std::string text = out.str();
    for (const std::string& line : GetParam().shown)
        EXPECT_NE(text.find(line), std::string::npos) << "missing: " << line << " in:\n" << text;
    for (const std::string& line : GetParam().hidden)
        EXPECT_EQ(text.find(line), std::string::npos) << "shown: " << line << " in:\n" << text;
    const nlohmann::json json = analysisJson(analysis);
    // An interrupted analysis keeps the same top-level keys; the parts it did not reach are null
    // rather than missing.
    EXPECT_EQ(keysOf(json), (std::set<std::string>{"n", "interrupted", "swap_method", "gale_shapley", "stable_matchings"}));
    for (const auto& [pointer, value] : GetParam().json)
        EXPECT_EQ(json.at(nlohmann::json::json_pointer(pointer)), value) << pointer;
}

// A run ended by the interruption on the identity matching of 8 men, with no cycle and no search
// information.
SwapRunResult stoppedRun(int swaps, std::int64_t steps)
{
    return SwapRunResult{Matching{1, 2, 3, 4, 5, 6, 7, 8}, swaps, steps, SwapStop::Stopped, std::nullopt, std::nullopt, false};
}

INSTANTIATE_TEST_SUITE_P(
    Parts, InterruptedReportTest,
    ::testing::Values(
        InterruptedRow{"during_gale_shapley",
                       [](InstanceAnalysis& a) { a.interrupted = AnalysisPart::GaleShapley; },
                       {"Instance: n = 8\n"},
                       {"Swap method", "Gale-Shapley", "Stable matchings", "  matching "},
                       {{"/interrupted", "gale_shapley"},
                        {"/swap_method", nullptr},
                        {"/gale_shapley", nullptr},
                        {"/stable_matchings", nullptr}}},
        InterruptedRow{"during_the_stable_optima",
                       [](InstanceAnalysis& a) { a.interrupted = AnalysisPart::StableOptima; },
                       {"Gale-Shapley: ", "  Gale-Shapley  "},
                       {"Swap method", "Stable matchings", "  women-optimal", "  swap method ", "  sex-equal   "},
                       {{"/interrupted", "stable_optima"},
                        {"/swap_method", nullptr},
                        {"/gale_shapley/is_men_optimal", true},
                        {"/stable_matchings", nullptr}}},
        InterruptedRow{"during_the_enumeration",
                       [](InstanceAnalysis& a) {
                           a.interrupted = AnalysisPart::Enumeration;
                           // Three matchings found before the stop, so the report must say "at
                           // least 3".
                           a.stableMatchings.count = 3;
                           a.stableMatchings.complete = false;
                           a.stableMatchings.stopped = true;
                       },
                       {"Stable matchings: at least 3 (the enumeration was interrupted there), 3 rotations", "  women-optimal",
                        "  minimum regret", "  sex-equal   "},
                       {"Swap method", "  swap method "},
                       {{"/interrupted", "enumeration"},
                        {"/swap_method", nullptr},
                        {"/stable_matchings/count", 3},
                        {"/stable_matchings/interrupted", true}}},
        InterruptedRow{"during_the_enumeration_after_one_of_one_rotation",
                       [](InstanceAnalysis& a) {
                           a.interrupted = AnalysisPart::Enumeration;
                           a.stableMatchings.count = 1;
                           // One rotation checks the singular "1 rotation".
                           a.stableMatchings.rotations = 1;
                           a.stableMatchings.complete = false;
                           a.stableMatchings.stopped = true;
                       },
                       {"Stable matchings: at least 1 (the enumeration was interrupted there), 1 rotation; "},
                       {"1 rotations"},
                       {{"/stable_matchings/count", 1}}},
        InterruptedRow{"during_the_swap_run_after_one_swap_in_one_step",
                       [](InstanceAnalysis& a) {
                           a.interrupted = AnalysisPart::SwapMethod;
                           // One swap in one step checks the singular forms.
                           a.swapMethod.run = stoppedRun(1, 1);
                       },
                       {"Swap method (limit 32767): interrupted after 1 swap in 1 step\n"},
                       {"1 swaps", "1 steps"},
                       {{"/swap_method/swaps", 1}}},
        InterruptedRow{"during_the_swap_run",
                       [](InstanceAnalysis& a) {
                           a.interrupted = AnalysisPart::SwapMethod;
                           a.swapMethod.run = stoppedRun(5, 9);
                       },
                       {"Swap method (limit 32767): interrupted after 5 swaps in 9 steps\n", "  sex-equal   "},
                       {"  Cycle:", "  Final matching", "  swap method "},
                       {{"/interrupted", "swap_method"},
                        {"/swap_method/stopped_by", "interrupted"},
                        {"/swap_method/swaps", 5},
                        {"/swap_method/costs", nullptr},
                        {"/swap_method/stable", nullptr}}},
        InterruptedRow{"before_the_first_swap",
                       [](InstanceAnalysis& a) {
                           a.interrupted = AnalysisPart::SwapMethod;
                           // No swaps and no steps: the report says the run stopped before its
                           // first step.
                           a.swapMethod.run = stoppedRun(0, 0);
                       },
                       {"Swap method (limit 32767): interrupted before its first step\n"},
                       {"  Cycle:", "  swap method "},
                       {{"/swap_method/steps", 0}, {"/swap_method/blocking_pairs", nullptr}}},
        InterruptedRow{"during_the_search_for_the_cycle",
                       [](InstanceAnalysis& a) {
                           a.interrupted = AnalysisPart::SwapMethod;
                           // The run itself ended at its limit, but the search for its cycle was
                           // interrupted after 1234 swaps without finding one.
                           a.swapMethod.run.cycle.reset();
                           a.swapMethod.run.cycleSearchReached = 1234;
                           a.swapMethod.run.cycleSearchStopped = true;
                       },
                       {"stopped by the limit\n  Cycle: no cycle within 1234 swaps (the search was interrupted there)\n"},
                       {"  Final matching", "  swap method "},
                       {{"/swap_method/stopped_by", "limit"},
                        {"/swap_method/cycle_search/note", "no cycle within 1234 swaps (the search was interrupted there)"},
                        {"/swap_method/nearest_stable", nullptr}}},
        InterruptedRow{"not_interrupted",
                       [](InstanceAnalysis&) {},
                       {"  Final matching", "  swap method ", "  sex-equal   "},
                       {"interrupted"},
                       {{"/interrupted", nullptr}}}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace stablematch
