// What the summary says about capped counts, the theory beside each model, and intervals
// kept inside what each figure can be.
#include "experiment/summary.h"
#include "experiment/summary_json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace stablematch {
namespace {

// An instance of size n with the given blocking pairs and, when count is given, its stable
// matchings (complete or stopped at the cap).
TrialResult row(PreferenceModel model, int n, int blockingPairs, std::optional<std::size_t> count = {}, bool complete = true)
{
    // Swap and Gale–Shapley costs are both {n, n, 2n, 0, 1}: men and women n each, egalitarian
    // their sum, sex equality 0 and regret 1. Gale–Shapley's count and proposals are both n.
    TrialResult r;
    r.model = model;
    r.n = n;
    r.swapCount = 3;
    r.blockingPairs = blockingPairs;
    r.galeShapleyCount = n;
    r.galeShapleyProposals = n;
    r.swapCosts = {n, n, 2 * n, 0, 1};
    r.galeShapleyCosts = r.swapCosts;
    // Without a count the row has no lattice. With one, the egalitarian optimum is 2n and no
    // optima are set.
    if (count)
        r.lattice = TrialLattice{*count, complete, 2 * n, std::nullopt};
    return r;
}

// Each call builds fresh statistics. maxSwaps is the bound the swaps interval is clipped to, as
// the test with 100 and 12 shows.
std::vector<SizeSummary> summariesOf(const std::vector<TrialResult>& rows, int maxSwaps = 100)
{
    ExperimentStatistics statistics(maxSwaps);
    for (const TrialResult& r : rows)
        statistics.add(r);
    return statistics.summaries();
}

const PreferenceModel Uniform{};
const PreferenceModel Mallows{ModelKind::Mallows, 0.5};

struct StableCase {
    const char* name;
    std::vector<TrialResult> rows;
    std::string text;
};

class StableMatchingsText : public ::testing::TestWithParam<StableCase> {};

// All rows in a case share model and n, so they fold into one summary.
TEST_P(StableMatchingsText, SaysWhenTheMeanIsALowerBound)
{
    const std::vector<SizeSummary> summaries = summariesOf(GetParam().rows);
    ASSERT_EQ(summaries.size(), 1u);
    EXPECT_EQ(stableMatchingsText(summaries.front()), GetParam().text);
}

// The means of counts are (2 + 3) / 2 = 2.5 and (100000 + 73727 + 100000) / 3 = 91242.33. The
// second is marked ≥ because two of its three counts stopped at their cap. Rows with no lattice
// print -.
INSTANTIATE_TEST_SUITE_P(
    Rows, StableMatchingsText,
    ::testing::Values(StableCase{"WithoutLattice", {row(Uniform, 5, 0), row(Uniform, 5, 0)}, "-"},
                      StableCase{"AllComplete", {row(Uniform, 5, 0, 2), row(Uniform, 5, 0, 3)}, "2.5"},
                      StableCase{"TwoOfThreeCapped",
                                 {row(Mallows, 1000, 0, 100000, false), row(Mallows, 1000, 0, 73727),
                                  row(Mallows, 1000, 0, 100000, false)},
                                 "\u2265 91242.3, 2 of 3 capped"},
                      StableCase{"AllCapped", {row(Mallows, 1000, 0, 10, false)}, "\u2265 10.0, 1 of 1 capped"}),
    [](const ::testing::TestParamInfo<StableCase>& r) { return std::string(r.param.name); });

// Table and intervals go into one string, so the checks see the legend and the brackets together.
std::string printed(const std::vector<SizeSummary>& summaries)
{
    std::ostringstream out;
    printSummary(out, summaries);
    printIntervals(out, summaries);
    return out.str();
}

TEST(Summary, MarksCappedCountsInTheTableAndTheLegend)
{
    const std::string text = printed(
        summariesOf({row(Mallows, 1000, 0, 100000, false), row(Mallows, 1000, 0, 73727), row(Mallows, 1000, 0, 100000, false)}));
    // The same three rows as the TwoOfThreeCapped case, now checked in the printed table.
    EXPECT_NE(text.find("\u2265 91242.3, 2 of 3 capped"), std::string::npos) << text;
    EXPECT_NE(text.find("lower bound of the mean"), std::string::npos) << text;
    // A single complete count prints no capped mark or legend.
    EXPECT_EQ(printed(summariesOf({row(Mallows, 1000, 0, 73727)})).find("capped"), std::string::npos);
}

TEST(Summary, ShowsTheTheoryForUniformListsOnlyWithTheExactExpectationWhereKnown)
{
    // Default-model rows at n = 5 and 40 bring the n H(n) and n ln n/e columns, the exact
    // expectation at n = 5 as a decimal and a fraction, and the asymptotic note.
    const std::string uniform = printed(summariesOf({row(Uniform, 5, 0, 2), row(Uniform, 40, 0, 9)}));
    EXPECT_NE(uniform.find("~n H(n)"), std::string::npos) << uniform;
    EXPECT_NE(uniform.find("~n ln n/e"), std::string::npos) << uniform;
    EXPECT_NE(uniform.find("exact E"), std::string::npos) << uniform;
    EXPECT_NE(uniform.find("1.7005"), std::string::npos) << "n = 5: 1.70051626847143\n" << uniform;
    EXPECT_NE(uniform.find("as fractions: n = 5: 79339287021803/46656000000000."), std::string::npos) << uniform;
    EXPECT_NE(uniform.find("asymptotic forms"), std::string::npos) << uniform;

    // The same counts under Mallows print none of these.
    const std::string mallows = printed(summariesOf({row(Mallows, 5, 0, 2), row(Mallows, 40, 0, 9)}));
    for (const char* theory : {"n H(n)", "n ln n", "exact E", "asymptotic"})
        EXPECT_EQ(mallows.find(theory), std::string::npos) << theory << '\n' << mallows;

    // A sweep with uniform among other models: the theory only in the uniform rows.
    const std::vector<SizeSummary> both = summariesOf({row(Uniform, 5, 0, 2), row(Mallows, 5, 0, 2)});
    // One n under two models gives two entries: sizes[0] for the default model and sizes[1] for
    // Mallows, whose theory fields are null.
    const nlohmann::json json = nlohmann::json::parse(summaryJson(both, "# stablematch-cli experiment"));
    // This is the double of the fraction checked on the next line, to within 1e-12.
    EXPECT_NEAR(json["sizes"][0]["exact_expected_stable_matchings"].get<double>(), 1.7005162684714292, 1e-12);
    EXPECT_EQ(json["sizes"][0]["exact_expected_stable_matchings_fraction"], "79339287021803/46656000000000");
    EXPECT_GT(json["sizes"][0]["n_h_n"].get<double>(), 0);
    for (const char* field :
         {"n_h_n", "n_ln_n_over_e", "exact_expected_stable_matchings", "exact_expected_stable_matchings_fraction"})
        EXPECT_TRUE(json["sizes"][1][field].is_null()) << field;
}

TEST(Summary, JsonCountsTheCappedRows)
{
    const nlohmann::json capped = nlohmann::json::parse(summaryJson(
        summariesOf({row(Mallows, 1000, 0, 100000, false), row(Mallows, 1000, 0, 73727), row(Mallows, 1000, 0, 100000, false)}),
        "# stablematch-cli experiment"))["sizes"][0];
    // Three lattice rows, two of them incomplete, give 3 trials, 2 capped, and a mean marked as a
    // lower bound.
    EXPECT_EQ(capped["lattice_trials"], 3);
    EXPECT_EQ(capped["capped_stable_matchings"], 2);
    EXPECT_EQ(capped["mean_stable_matchings"]["lower_bound"], true);
    const nlohmann::json complete = nlohmann::json::parse(summaryJson(summariesOf({row(Uniform, 5, 0, 2)}), "x"))["sizes"][0];
    EXPECT_EQ(complete["capped_stable_matchings"], 0);
    EXPECT_EQ(complete["mean_stable_matchings"]["lower_bound"], false);
    // With no lattice, the three fields are null rather than 0.
    const nlohmann::json none = nlohmann::json::parse(summaryJson(summariesOf({row(Uniform, 5, 0)}), "x"))["sizes"][0];
    for (const char* field : {"lattice_trials", "capped_stable_matchings", "mean_stable_matchings"})
        EXPECT_TRUE(none[field].is_null()) << field;
}

// One of 20 instances at n = 5 ended with a blocking pair: the normal approximation reaches
// below 0 (0.05 − 0.098), which no mean of counts can.
TEST(Summary, IntervalsStayInsideWhatTheFigureCanBe)
{
    // Nineteen rows without a blocking pair and one with one give mean 1/20 = 0.05. The sample
    // variance is 0.95/19 = 0.05, so the standard error is √0.05/√20 = 0.05 and the half-width is
    // 1.96 × 0.05 ≈ 0.098.
    std::vector<TrialResult> rows(19, row(Uniform, 5, 0, 1));
    rows.push_back(row(Uniform, 5, 1, 1));
    const SizeSummary s = summariesOf(rows).front();
    EXPECT_DOUBLE_EQ(s.intervals.meanBlockingPairs.value, 0.05);
    EXPECT_EQ(s.intervals.meanBlockingPairs.low, 0.0);
    EXPECT_NEAR(s.intervals.meanBlockingPairs.high, 0.1479981992270027, 1e-12);
    // The stable-matching interval's ends are both 1.0, the value every count has.
    EXPECT_EQ(s.intervals.meanStableMatchings->low, 1.0); // every count is 1: an interval of one point
    EXPECT_EQ(s.intervals.meanStableMatchings->high, 1.0);
    EXPECT_EQ(s.intervals.meanGaleShapley.low, 5.0); // at least n accepted proposals

    // Swaps: none in 19 instances, 100 in one: the normal interval -4.80..14.80 stops at 0,
    // and at the swap limit when that is lower.
    std::vector<TrialResult> swaps(20, row(Uniform, 5, 0, 1));
    for (TrialResult& r : swaps)
        r.swapCount = 0;
    // The mean is 100/20 = 5 and the sample variance (95² + 19·5²)/19 = 500. The standard error
    // √500/√20 = 5 gives 5 ± 9.80.
    swaps.back().swapCount = 100;
    const Estimate wide = summariesOf(swaps, 100).front().intervals.meanSwaps;
    EXPECT_EQ(wide.low, 0.0);
    EXPECT_NEAR(wide.high, 14.79981992270027, 1e-9);
    // With limit 12, the upper end 14.80 is clipped to 12.
    EXPECT_EQ(summariesOf(swaps, 12).front().intervals.meanSwaps.high, 12.0);
    const std::string text = printed(summariesOf(swaps, 100));
    EXPECT_NE(text.find("[0.0, 14.8]"), std::string::npos) << text;
    // No negative lower end reaches the printed text.
    EXPECT_EQ(text.find("[-"), std::string::npos) << text;
}

struct IntervalCase {
    const char* name;
    Estimate estimate;
    double scale;
    std::string text;
};

TEST(Summary, PrintsIntervalsAsBracketedPairs)
{
    // The scale multiplies the ends before %.1f: 0.2366 × 100 = 23.66 prints as 23.7. Only low and
    // high are printed.
    const std::vector<IntervalCase> cases{
        {"Mean", {1321.6, 0.0, 2643.3}, 1, "[0.0, 2643.3]"},
        {"Share", {0.5, 0.2366, 0.7634}, 100, "[23.7, 76.3]"},
        {"Point", {4, 4, 4}, 1, "[4.0, 4.0]"},
    };
    for (const IntervalCase& c : cases)
        EXPECT_EQ(intervalText(c.estimate, c.scale, "%.1f"), c.text) << c.name;
}

} // namespace
} // namespace stablematch
