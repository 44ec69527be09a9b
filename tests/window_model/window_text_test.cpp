/*
 * Checks the plain-language texts the window builds from results: why the swap method stopped, how
 * many stable matchings there are, how the final matching stands, named pairs, the glossary, the
 * cost table's rows, count verdicts, and the saved-results header and names section. Most tests
 * fill result structures by hand and set only the fields a text reads. The rest run the sample
 * file through the analysis core. Every text is compared as a whole string, so any change of
 * wording in those functions must be made here too.
 */
#include "datafile/preference_file.h"
#include "datafile/sample_file.h"
#include "window_model/analysis_text.h"
#include "window_model/glossary.h"
#include "window_model/run_report.h"

#include "stablematch/version.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace stablematch {
namespace {

struct StopCase {
    std::string name;
    // Read from the expected texts: after the empty matching come the swaps, then the steps, then
    // the stop reason, then the cycle if any.
    SwapRunResult run;
    // This is the limit the text quotes; the never-stopping row passes -1, which the text calls "0
    // or below".
    int maxSwaps;
    std::string expected;
};

void PrintTo(const StopCase& row, std::ostream* out) { *out << row.name; }

class SwapStopText : public ::testing::TestWithParam<StopCase> {};

TEST_P(SwapStopText, SaysWhyTheSwapMethodStoppedInPlainWords)
{
    EXPECT_EQ(swapStopText(GetParam().run, GetParam().maxSwaps), GetParam().expected);
}

// The texts read the first figure as the swap the cycle starts from and the second as its period;
// the third is not quoted by any text here.
const SwapCycle Cycle{262, 100, 3000};

INSTANTIATE_TEST_SUITE_P(
    Stops, SwapStopText,
    ::testing::Values(
        StopCase{"NoSwapLeft",
                 {{}, 4, 17, SwapStop::NoSwapLeft, std::nullopt, std::nullopt},
                 100,
                 "The swap method stopped by itself: no man was left with a swap to make. It made 4 swaps in 17 steps."},
        StopCase{"OneSwap",
                 {{}, 1, 1, SwapStop::NoSwapLeft, std::nullopt, std::nullopt},
                 100,
                 "The swap method stopped by itself: no man was left with a swap to make. It made 1 swap in 1 step."},
        StopCase{"LimitWithoutCycle",
                 {{}, 10, 40, SwapStop::Limit, std::nullopt, std::nullopt},
                 10,
                 "The swap method stopped at the limit of 10 swaps. It made 10 swaps in 40 steps. It still had swaps to "
                 "make, but its swaps do not cycle: with a higher limit it would stop by itself."},
        StopCase{"LimitWhileCycling",
                 {{}, 32767, 1139311, SwapStop::Limit, Cycle, std::nullopt},
                 32767,
                 "The swap method stopped at the limit of 32767 swaps. It made 32767 swaps in 1139311 steps. Its swaps "
                 "were cycling: from swap 262 on, the same matchings come back every 100 swaps, for ever, so without the "
                 "limit it would never have stopped."},
        StopCase{"LimitBeforeTheCycle",
                 {{}, 100, 900, SwapStop::Limit, Cycle, std::nullopt},
                 100,
                 "The swap method stopped at the limit of 100 swaps. It made 100 swaps in 900 steps. The limit came "
                 "first, but its swaps would cycle: from swap 262 on, the same matchings come back every 100 swaps, for "
                 "ever, so without the limit it would never stop."},
        StopCase{"ZeroLimitAfterAStepWithoutSwap",
                 {{}, 0, 1, SwapStop::Limit, std::nullopt, std::nullopt},
                 0,
                 "The swap method stopped after its first step, which made no swap: a limit of 0 stops it there. It "
                 "made 0 swaps in 1 step."},
        StopCase{"StoppedByTheUserWhileCycling",
                 {{}, 5000, 90000, SwapStop::Stopped, Cycle, std::nullopt},
                 0,
                 "You stopped the swap method after 5000 swaps in 90000 steps. Its swaps were cycling: from swap 262 on, "
                 "the same matchings come back every 100 swaps, for ever."},
        StopCase{"StoppedByTheUserEarly",
                 {{}, 1, 3, SwapStop::Stopped, std::nullopt, std::nullopt},
                 100,
                 "You stopped the swap method after 1 swap in 3 steps."},
        StopCase{"NeverStops",
                 {{}, 262, 9000, SwapStop::Never, Cycle, std::nullopt},
                 -1,
                 "The swap method never stops on this instance: its swaps cycle (from swap 262 on, the same matchings "
                 "come back every 100 swaps, for ever), and a limit of -1 (0 or below) never stops them."}),
    [](const ::testing::TestParamInfo<StopCase>& row) { return row.param.name; });

// These are the three branches: a complete count with its rotations, an incomplete one read as a
// lower bound, and a count of one, which gets its own sentence and no rotation figure.
TEST(AnalysisText, StableMatchingsAreCountedOrBoundedBelow)
{
    StableMatchingsAnalysis stable;
    stable.count = 37;
    stable.rotations = 26;
    EXPECT_EQ(stableCountText(stable),
              "This instance has 37 stable matchings, reached through 26 rotations from the men-optimal one.");
    stable.complete = false;
    stable.count = 100000;
    EXPECT_EQ(stableCountText(stable), "This instance has at least 100000 stable matchings (the count stopped there; "
                                       "the sex-equal one is the best of those counted), from 26 rotations.");
    // The reset brings complete and rotations back to their defaults before the count of one is
    // tried.
    stable = {};
    stable.count = 1;
    EXPECT_EQ(stableCountText(stable),
              "This instance has exactly one stable matching: men-optimal and women-optimal are the same.");
}

TEST(AnalysisText, AnUnstableEndGivesItsDistanceToTheNearestStableMatching)
{
    SwapMethodAnalysis swap;
    // The 2 in the text is the number of entries here, and 8 is the size passed alongside, so it
    // reads "3 of the 8 men".
    swap.blockingPairs = {{1, 2}, {3, 4}};
    swap.nearestStableDistance = 3;
    EXPECT_EQ(finalMatchingText(swap, 8), "Its final matching is not stable: 2 blocking pairs. The nearest stable "
                                          "matching gives 3 of the 8 men another partner.");
    swap = {};
    swap.stable = true;
    // A stable end with 0 rotations is named as Gale–Shapley's matching; with 2 rotations the
    // distance is given instead.
    swap.rotationsFromMenOptimal = 0;
    EXPECT_EQ(finalMatchingText(swap, 8), "Its final matching is stable: it is Gale–Shapley's matching, the men-optimal one.");
    swap.rotationsFromMenOptimal = 2;
    EXPECT_EQ(finalMatchingText(swap, 8),
              "Its final matching is stable, 2 rotations away from the men-optimal one (Gale–Shapley's).");
}

// With names the final matchings' pairs are named; without, there is no such sentence.
TEST(AnalysisText, PairsAreNamedWhenThePeopleHaveNames)
{
    SwapMethodAnalysis swap;
    // Man 1 is with woman 2 and man 2 with woman 1. A woman without a name, like woman 2 below,
    // shows as her number alone.
    swap.run.matching = {2, 1};
    GaleShapleyAnalysis galeShapley;
    galeShapley.matching = {1, 2};
    EXPECT_EQ(swapPairsText(swap, {}), "");
    // Names made only of empty strings count as no names, so no sentence is produced.
    EXPECT_EQ(galeShapleyPairsText(galeShapley, {{"", ""}, {}}), "");
    const PeopleNames names{{"Adam", "Bob"}, {"Ann", ""}};
    EXPECT_EQ(swapPairsText(swap, names), "Its pairs: 1 Adam with 2, 2 Bob with 1 Ann.");
    // Each blocking pair is read as man then woman: {1, 1} is "1 Adam and 1 Ann".
    swap.blockingPairs = {{1, 1}, {2, 2}};
    EXPECT_EQ(swapPairsText(swap, names),
              "Its pairs: 1 Adam with 2, 2 Bob with 1 Ann. Blocking pairs: 1 Adam and 1 Ann, 2 Bob and 2.");
    EXPECT_EQ(galeShapleyPairsText(galeShapley, names), "Gale–Shapley's pairs: 1 Adam with 1 Ann, 2 Bob with 2.");
}

TEST(AnalysisText, GaleShapleysCountIsSaidToBeAcceptedProposals)
{
    GaleShapleyAnalysis galeShapley;
    galeShapley.acceptedProposals = 275;
    galeShapley.isMenOptimal = true;
    // The text calls the count accepted proposals, not swaps, and adds the men-optimal sentence
    // from the flag set above.
    EXPECT_EQ(galeShapleyText(galeShapley), "Gale–Shapley's count, 275, counts accepted proposals, not swaps: each time "
                                            "a woman said yes to a man who proposed to her. It ended on the men-optimal "
                                            "stable matching, as it always does.");
}

struct ComparisonCase {
    std::string name;
    Matching swapMatching;
    int swapMen, swapWomen, galeShapleyMen, galeShapleyWomen;
    std::string expected;
};

void PrintTo(const ComparisonCase& row, std::ostream* out) { *out << row.name; }

class ComparisonText : public ::testing::TestWithParam<ComparisonCase> {};

// Gale–Shapley's matching is fixed at {1, 2, 3}; each row varies only the swap method's matching
// and the four rank sums.
TEST_P(ComparisonText, SaysForWhichSideEachMethodsMatchingIsBetter)
{
    const ComparisonCase& row = GetParam();
    InstanceAnalysis analysis;
    analysis.galeShapley.matching = {1, 2, 3};
    analysis.galeShapley.costs.men = row.galeShapleyMen;
    analysis.galeShapley.costs.women = row.galeShapleyWomen;
    analysis.swapMethod.run.matching = row.swapMatching;
    analysis.swapMethod.costs.men = row.swapMen;
    analysis.swapMethod.costs.women = row.swapWomen;
    EXPECT_EQ(comparisonText(analysis), row.expected);
}

// A lower rank sum counts as better: 4 against 5 is better for the men. When the matchings differ
// but the men's sums are both 5, the text says "as good… 5 each".
INSTANTIATE_TEST_SUITE_P(
    Sides, ComparisonText,
    ::testing::Values(
        ComparisonCase{"SameMatching", {1, 2, 3}, 5, 7, 5, 7, "Both methods ended on the same matching."},
        ComparisonCase{"BetterForTheWomen",
                       {2, 1, 3},
                       7,
                       5,
                       5,
                       7,
                       "Beside Gale–Shapley's matching, the swap method's is worse for the men (rank sum 7 against 5) "
                       "and better for the women (rank sum 5 against 7)."},
        ComparisonCase{"BetterForBoth",
                       {2, 1, 3},
                       4,
                       6,
                       5,
                       7,
                       "Beside Gale–Shapley's matching, the swap method's is better for both sides: for the men (rank "
                       "sum 4 against 5) and for the women (rank sum 6 against 7)."},
        ComparisonCase{"WorseForBoth",
                       {2, 1, 3},
                       6,
                       8,
                       5,
                       7,
                       "Beside Gale–Shapley's matching, the swap method's is worse for both sides: for the men (rank "
                       "sum 6 against 5) and for the women (rank sum 8 against 7)."},
        ComparisonCase{"EqualSumsOtherPairs",
                       {2, 1, 3},
                       5,
                       9,
                       5,
                       7,
                       "Beside Gale–Shapley's matching, the swap method's is as good for the men (rank sum 5 each) "
                       "and worse for the women (rank sum 9 against 7)."}),
    [](const ::testing::TestParamInfo<ComparisonCase>& row) { return row.param.name; });

// Every word the analysis page and its costs table use has its definition, and the
// definitions' figures for the sample file are what the analysis core finds there.
TEST(Glossary, DefinesEveryWordTheAnalysisPageUses)
{
    // Every term the analysis page and costs table show must have a definition, and an unknown
    // word gets an empty one.
    for (const char* term : {"blocking pair", "stable matching", "step", "swap", "cycle", "accepted proposals", "men-optimal",
                             "Women-optimal", "rotation", "nearest stable matching", "men's cost", "women's cost", "Egalitarian",
                             "sex-equality", "regret", "Minimum regret", "lattice", "rotation poset", "Hasse diagram"})
        EXPECT_FALSE(definitionOf(term).empty()) << term;
    EXPECT_TRUE(definitionOf("no such word").empty());
    // No term may appear twice in the glossary; each one is counted against those already seen.
    std::vector<std::string> seen;
    for (const GlossaryEntry& entry : glossary()) {
        EXPECT_EQ(std::count(seen.begin(), seen.end(), entry.term), 0) << entry.term;
        seen.push_back(entry.term);
    }
}

// The examples quote the sample file's figures; the analysis core agrees with them.
TEST(Glossary, TheSampleFiguresAreTheSamplesOwn)
{
    // These figures are the ones the glossary's examples quote, so a change to the sample text
    // must be matched in both places.
    const Expected<Instance> sample = readPreferenceText(sampleFileText(), "sample.txt");
    ASSERT_TRUE(sample.has_value());
    const InstanceAnalysis analysis = analyseInstance(*sample, 100);
    EXPECT_EQ(analysis.galeShapley.matching, (Matching{3, 1, 2}));
    EXPECT_EQ(analysis.stableMatchings.count, 1U);
    EXPECT_EQ(analysis.galeShapley.acceptedProposals, 3);
    EXPECT_EQ(analysis.galeShapley.costs, (MatchingCosts{4, 5, 9, 1, 3}));
    // The identity matching on the sample has exactly one blocking pair, man 1 with woman 3.
    EXPECT_EQ(blockingPairs(*sample, Matching{1, 2, 3}), (std::vector<BlockingPair>{{1, 3}}));
}

TEST(AnalysisText, CostRowsComeInTheTablesOrder)
{
    // Each source gets a distinct men's cost, 1 to 6, so the row order can be read back from the
    // costs.
    InstanceAnalysis analysis;
    analysis.swapMethod.costs.men = 1;
    analysis.galeShapley.costs.men = 2;
    analysis.stableMatchings.womenOptimal.costs.men = 3;
    analysis.stableMatchings.egalitarian.costs.men = 4;
    analysis.stableMatchings.minimumRegret.costs.men = 5;
    analysis.stableMatchings.sexEqual.costs.men = 6;
    const std::vector<CostRow> rows = costRows(analysis);
    const std::vector<std::string> names{"Swap method", "Gale–Shapley",   "Women-optimal",
                                         "Egalitarian", "Minimum regret", "Sex-equal"};
    ASSERT_EQ(rows.size(), names.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].name, names[i]);
        EXPECT_EQ(rows[i].costs.men, static_cast<int>(i) + 1);
    }
}

TEST(RunReport, VerdictsReadAsTheWindowShowsThem)
{
    // A count of 0 reads "stable", 1 takes the singular, and anything more the plural, under each
    // label's own name.
    EXPECT_EQ(verdictText(CountLabel::OurAlgorithm, 0), "Our algorithm: stable");
    EXPECT_EQ(verdictText(CountLabel::GaleShapley, 1), "GS algorithm: 1 blocking pair");
    EXPECT_EQ(verdictText(CountLabel::OurAlgorithm, 32), "Our algorithm: 32 blocking pairs");
}

TEST(RunReport, SavedResultsSayWhatRunTheyComeFrom)
{
    RunRecord record;
    record.input.n = 119;
    record.input.maxSwaps = 32767;
    record.input.fileName = "/data/cycling_119.txt";
    record.instance.n = 119;
    record.swapCount = 32767;
    record.ourBlockingPairs = 32;
    record.galeShapley = Matching(119, 1);
    record.galeShapleyCount = 275;
    record.galeShapleyBlockingPairs = 0;
    record.end = RunEnd::Completed;
    // The Gale–Shapley line takes its verdict from the 0 blocking pairs set above, so it reads
    // "stable".
    EXPECT_EQ(resultsHeader(record), "Results of stablematch " + std::string(Version)
                                         + "\n"
                                           "n = 119, max swaps = 32767, data file /data/cycling_119.txt\n"
                                           "Number of swaps for our algorithm: 32767 (Our algorithm: 32 blocking pairs)\n"
                                           "Number of swaps for GS algorithm: 275 (GS algorithm: stable)\n"
                                           "\n");
    record.input.fileName.clear();
    // With no file name, the header names a random instance in place of the data file.
    EXPECT_NE(resultsHeader(record).find("max swaps = 32767, random instance\n"), std::string::npos);

    // A run stopped by the user has no Gale–Shapley result to report.
    record.galeShapley.reset();
    // A stopped run with no Gale–Shapley matching reports "stopped there" for the swaps and "not
    // run" for Gale–Shapley.
    record.end = RunEnd::Stopped;
    const std::string stopped = resultsHeader(record);
    EXPECT_NE(stopped.find("Number of swaps for our algorithm: 32767 (stopped there)\n"), std::string::npos);
    EXPECT_NE(stopped.find("Number of swaps for GS algorithm: not run\n"), std::string::npos);
}

// Names go in a section of their own after the header; a run without names adds nothing.
TEST(RunReport, SavedResultsNameThePeopleInASectionOfTheirOwn)
{
    RunRecord record;
    record.instance.n = 3;
    record.current = {2, 3, 1};
    record.galeShapley = Matching{1, 2, 3};
    record.end = RunEnd::Completed;
    EXPECT_EQ(resultsNames(record, {}), "");
    // Names made only of empty strings add nothing, just as no names do.
    EXPECT_EQ(resultsNames(record, {{"", ""}, {}}), "") << "empty names are no names";
    // Woman 2 has an empty name, so she is left out of the women's line and appears as a bare
    // number in the pairs.
    EXPECT_EQ(resultsNames(record, {{"Adam", "Bob", "Carl"}, {"Ann", "", "Cleo"}}),
              "Names of the men: 1 Adam, 2 Bob, 3 Carl\n"
              "Names of the women: 1 Ann, 3 Cleo\n"
              "Our algorithm's final matching: 1 Adam with 2, 2 Bob with 3 Cleo, 3 Carl with 1 Ann\n"
              "GS algorithm's final matching: 1 Adam with 1 Ann, 2 Bob with 2, 3 Carl with 3 Cleo\n"
              "\n");
    record.galeShapley.reset();
    record.end = RunEnd::Stopped;
    // For a stopped run without Gale–Shapley, only the women's line and the matching "when
    // stopped" are written, and the unnamed men show as numbers.
    EXPECT_EQ(resultsNames(record, {{}, {"Ann", "Bea", "Cleo"}}),
              "Names of the women: 1 Ann, 2 Bea, 3 Cleo\n"
              "Our algorithm's matching when stopped: 1 with 2 Bea, 2 with 3 Cleo, 3 with 1 Ann\n"
              "\n");
}

} // namespace
} // namespace stablematch
