/*
 * Tests the experiment CSV: writing the header and a row for a trial result, reading rows back
 * against the plan they belong to, and refusing bad rows with messages that name the column and
 * the value. One fully filled result, cyclingWithLattice, is the base. Tests reset its optional
 * parts, add dynamics, or spoil one field located by its header name. A plan and a row must agree
 * on the columns: 38 plain, seven more for each dynamics, ten in a deterministic order. The file
 * also checks the older first layout, the first line written for a plan, and that the manual lists
 * the columns in order.
 */
#include "experiment/csv.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace stablematch {
namespace {

// Splits one written line at its commas; fields are not quoted, so a comma inside a field would
// split it. The appended comma ends the last field, so an empty last field is kept: "a," yields
// "a" and "". The check on the line feed holds because csvHeader and csvRow end each line with
// one.
std::vector<std::string> fieldsOf(const std::string& line)
{
    EXPECT_EQ(line.back(), '\n');
    std::vector<std::string> fields;
    std::istringstream cells(line.substr(0, line.size() - 1) + ',');
    for (std::string field; std::getline(cells, field, ',');)
        fields.push_back(field);
    return fields;
}

// Every optional part is present: a cycle, a lattice and its optima. The figures are chosen to
// pass the reader's cross-checks: 2400 + 2300 = 4700 and 600 + 2900 = 3500 for the egalitarian
// costs, and wo_men 2900 is at least gs_men 600. The seed 18000000000000000000 lies above the
// largest signed 64-bit value, so the round trip needs an unsigned 64-bit column.
TrialResult cyclingWithLattice()
{
    TrialResult r;
    r.model = {ModelKind::Mallows, 0.25};
    r.n = 119;
    r.trial = 7;
    r.seed = 18000000000000000000u;
    // Equal to planOfRow's maxSwaps, so limitReached must be true; LimitReachedDisagrees shows the
    // refusal.
    r.swapCount = 32767;
    r.steps = 1139311;
    r.limitReached = true;
    r.cycle = TrialCycle{941, 53};
    // With blocking pairs left, sameAsGaleShapley must be false; SameAsGsWithBlockingPairs shows
    // the refusal.
    r.blockingPairs = 211;
    r.sameAsGaleShapley = false;
    r.galeShapleyCount = 260;
    r.galeShapleyProposals = 600; // the men's rank sum of Gale–Shapley's matching
    r.swapCosts = {2400, 2300, 4700, 100, 90};
    r.galeShapleyCosts = {600, 2900, 3500, 2300, 70};
    // 100000 matchings counted with the count incomplete: the count stopped at the cap. The optima
    // are the woman-optimal costs, then regret 60, sex equality 12, rotations 40 and
    // nearest-stable distance 17, in the order of their columns.
    r.lattice = TrialLattice{100000, false, 3301,
                             TrialOptima{{2900, 600, 3500, 2300, 75}, 60, 12, 40, 17}}; // the count stopped at the cap
    // Written with six decimals as 0.015123.
    r.seconds = 0.0151234567;
    return r;
}

TEST(ExperimentCsv, NamesEveryColumnOfARow)
{
    const std::vector<std::string> header{"model",
                                          "model_parameter",
                                          "n",
                                          "trial",
                                          "seed",
                                          "swaps",
                                          "steps",
                                          "limit_reached",
                                          "cycles",
                                          "cycle_start",
                                          "cycle_period",
                                          "blocking_pairs",
                                          "same_as_gs",
                                          "gs_count",
                                          "gs_proposals",
                                          "swap_men",
                                          "swap_women",
                                          "swap_egalitarian",
                                          "swap_sex_equality",
                                          "swap_regret",
                                          "gs_men",
                                          "gs_women",
                                          "gs_egalitarian",
                                          "gs_sex_equality",
                                          "gs_regret",
                                          "stable_matchings",
                                          "stable_complete",
                                          "optimum_egalitarian",
                                          "wo_men",
                                          "wo_women",
                                          "wo_egalitarian",
                                          "wo_sex_equality",
                                          "wo_regret",
                                          "optimum_regret",
                                          "optimum_sex_equality",
                                          "rotations",
                                          "nearest_stable_distance",
                                          "seconds"};
    EXPECT_EQ(fieldsOf(csvHeader()), header);
    // The model is written both as name:parameter and as the parameter alone, flags as 0 or 1,
    // cycles as 1 when a cycle is present, and seconds rounded to six places.
    const std::vector<std::string> row{"mallows:0.25", "0.25",    "119",     "7",    "18000000000000000000",
                                       "32767",        "1139311", "1",       "1",    "941",
                                       "53",           "211",     "0",       "260",  "600",
                                       "2400",         "2300",    "4700",    "100",  "90",
                                       "600",          "2900",    "3500",    "2300", "70",
                                       "100000",       "0",       "3301",    "2900", "600",
                                       "3500",         "2300",    "75",      "60",   "12",
                                       "40",           "17",      "0.015123"};
    EXPECT_EQ(fieldsOf(csvRow(cyclingWithLattice())), row);
}

// Without a cycle, cycles is written 0 and its start and period are left empty. Without a lattice,
// all twelve columns from stable_matchings to nearest_stable_distance are empty, and seconds stays
// the last of the 38.
TEST(ExperimentCsv, LeavesTheCycleAndTheLatticeEmptyWhenThereIsNone)
{
    TrialResult r = cyclingWithLattice();
    r.model = {};
    r.cycle.reset();
    r.lattice.reset();
    const std::vector<std::string> fields = fieldsOf(csvRow(r));
    ASSERT_EQ(fields.size(), 38u);
    EXPECT_EQ(fields[0], "uniform");
    EXPECT_EQ(fields[1], "") << "the uniform model has no parameter";
    // Positions 8 to 10 are cycles, cycle_start and cycle_period.
    EXPECT_EQ(std::vector<std::string>(fields.begin() + 8, fields.begin() + 11), (std::vector<std::string>{"0", "", ""}));
    EXPECT_EQ(std::vector<std::string>(fields.begin() + 25, fields.begin() + 37), std::vector<std::string>(12, ""));
}

// The plan cyclingWithLattice's row belongs to.
ExperimentPlan planOfRow(bool lattice = true)
{
    // maxSwaps is the limit quoted in the swaps column's message and the one swapCount reaches.
    // lattice decides whether the lattice columns must be filled or left empty.
    ExperimentPlan plan;
    plan.sizes = {119};
    plan.maxSwaps = 32767;
    plan.lattice = lattice;
    return plan;
}

// The variants build on each other: the full row, then without the cycle, then without the cycle
// and the lattice. The plan has --lattice only for the first two.
TEST(ExperimentCsv, ReadsBackEveryRowItWrites)
{
    TrialResult r = cyclingWithLattice();
    for (int variant = 0; variant < 3; ++variant) {
        if (variant == 1)
            r.cycle.reset();
        if (variant == 2)
            r.lattice.reset();
        const std::string row = csvRow(r);
        // readCsvRow takes a line without its line feed, hence the cut.
        const Expected<TrialResult> read = readCsvRow(std::string_view(row).substr(0, row.size() - 1), planOfRow(variant < 2));
        ASSERT_TRUE(read) << read.error().message;
        EXPECT_TRUE(read->sameFigures(r)) << row;
        // Writing the read result again must give the same text, so no column loses, on reading,
        // what the writer needs.
        EXPECT_EQ(csvRow(*read), row);
    }
}

// Files written before model_parameter and the optima's columns: the same columns less those.
TEST(ExperimentCsv, WritesAndReadsTheFirstLayout)
{
    // 28 columns: the 38 of the current layout less model_parameter and the nine from wo_men to
    // nearest_stable_distance.
    const std::string header = "model,n,trial,seed,swaps,steps,limit_reached,cycles,cycle_start,cycle_period,"
                               "blocking_pairs,same_as_gs,gs_count,gs_proposals,swap_men,swap_women,swap_egalitarian,"
                               "swap_sex_equality,swap_regret,gs_men,gs_women,gs_egalitarian,gs_sex_equality,gs_regret,"
                               "stable_matchings,stable_complete,optimum_egalitarian,seconds\n";
    EXPECT_EQ(csvHeader(CsvLayout::First), header);
    const std::string row = csvRow(cyclingWithLattice(), CsvLayout::First);
    EXPECT_EQ(row, "mallows:0.25,119,7,18000000000000000000,32767,1139311,1,1,941,53,211,0,260,600,2400,2300,4700,100,"
                   "90,600,2900,3500,2300,70,100000,0,3301,0.015123\n");
    const Expected<TrialResult> read = readCsvRow(std::string_view(row).substr(0, row.size() - 1), planOfRow(), CsvLayout::First);
    ASSERT_TRUE(read) << read.error().message;
    // The first layout has no optima columns, so the lattice is read without optima.
    EXPECT_FALSE(read->lattice->optima);
    EXPECT_EQ(csvRow(*read, CsvLayout::First), row);
    const std::string current = csvRow(cyclingWithLattice());
    // A current row read as the first layout is refused on its column count alone.
    const Expected<TrialResult> wrong = readCsvRow(std::string_view(current).substr(0, current.size() - 1), planOfRow(),
                                                   CsvLayout::First);
    ASSERT_FALSE(wrong);
    EXPECT_EQ(wrong.error().message, "expected 28 columns, found 38");
}

// Each row spoils one field of cyclingWithLattice's row, or drops the last field. lattice false
// reads the row against a plan without --lattice, while the row still carries lattice figures.
struct BadRow {
    const char* name;
    const char* column; // the field to spoil; none: drop the last
    std::string value;
    std::string message;
    bool lattice = true; // whether the experiment has --lattice
};

class ExperimentCsvRefusal : public ::testing::TestWithParam<BadRow> {};

// The row is rebuilt by joining the fields with commas and no line feed. The spoiled column is
// found through the header, so the table names columns rather than positions.
TEST_P(ExperimentCsvRefusal, NamesTheColumnAndTheValue)
{
    const std::string good = csvRow(cyclingWithLattice());
    std::vector<std::string> fields = fieldsOf(good);
    const BadRow& bad = GetParam();
    std::string row;
    // Dropping seconds leaves 37 fields.
    if (bad.column == nullptr) {
        fields.pop_back();
    } else {
        const std::vector<std::string> names = fieldsOf(csvHeader());
        const auto at = std::find(names.begin(), names.end(), bad.column);
        ASSERT_NE(at, names.end()) << bad.column;
        fields[static_cast<std::size_t>(at - names.begin())] = bad.value;
    }
    for (const std::string& field : fields)
        row += (row.empty() ? "" : ",") + field;
    const Expected<TrialResult> read = readCsvRow(row, planOfRow(bad.lattice));
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().message, bad.message);
}

// With n = 119, rank sums run from 119 to 14161 (n to n²), regrets from 1 to 119, blocking pairs
// up to 14161, and rotations up to 7021 = 119·118/2. gs_proposals starts at gs_count, 260.
// LatticeWithoutTheOption writes the model's own value, so the row is unchanged; the refusal comes
// from the plan, at stable_matchings. IncompleteBelowTheCap counts 4123 while stable_complete
// stays 0.
INSTANTIATE_TEST_SUITE_P(
    Rows, ExperimentCsvRefusal,
    ::testing::Values(
        BadRow{"ColumnMissing", nullptr, "", "expected 38 columns, found 37"},
        BadRow{"UnknownModel", "model", "normal", "column model: expected one model, found 'normal'"},
        BadRow{"SizeNotANumber", "n", "x", "column n: expected a whole number from 1 to 30000, found 'x'"},
        BadRow{"SizeBeyondTheLimit", "n", "30001", "column n: expected a whole number from 1 to 30000, found '30001'"},
        BadRow{"FlagNotZeroOrOne", "limit_reached", "2", "column limit_reached: expected 0 or 1, found '2'"},
        BadRow{"CycleWithoutStart", "cycle_start", "", "column cycle_start: expected a value, since cycles is 1, found ''"},
        BadRow{"CycleStartWithoutCycle", "cycles", "0",
               "column cycle_start: expected an empty field, since cycles is 0, found '941'"},
        BadRow{"HalfALattice", "stable_complete", "",
               "column stable_complete: expected a value, since the experiment has --lattice, found ''"},
        BadRow{"LatticeWithoutTheOption", "model", "mallows:0.25",
               "column stable_matchings: expected an empty field, since the experiment has no --lattice, "
               "found '100000'",
               false},
        BadRow{"TimeNotANumber", "seconds", "soon",
               "column seconds: expected a time in seconds from 0 to 1000000000, found 'soon'"},
        BadRow{"TimeAbsurd", "seconds", "1e308",
               "column seconds: expected a time in seconds from 0 to 1000000000, found '1e308'"},
        BadRow{"TimeNegative", "seconds", "-0.5",
               "column seconds: expected a time in seconds from 0 to 1000000000, found '-0.5'"},
        BadRow{"TimeWithCarriageReturn", "seconds", "0.5\r",
               "column seconds: expected a time in seconds from 0 to 1000000000, found '0.5\\r'"},
        BadRow{"SwapsNegative", "swaps", "-7",
               "column swaps: expected a whole number from 0 to 32767 (the swap limit), found '-7'"},
        BadRow{"SwapsBeyondTheLimit", "swaps", "2147483647",
               "column swaps: expected a whole number from 0 to 32767 (the swap limit), found "
               "'2147483647'"},
        BadRow{"LimitReachedDisagrees", "limit_reached", "0",
               "column limit_reached: expected 1, since swaps is at the limit, found '0'"},
        BadRow{"BlockingPairsIntMin", "blocking_pairs", "-2147483648",
               "column blocking_pairs: expected a whole number from 0 to 14161, found '-2147483648'"},
        BadRow{"SameAsGsWithBlockingPairs", "same_as_gs", "1",
               "column same_as_gs: expected 0, since the swap method's matching has blocking pairs, "
               "found '1'"},
        BadRow{"ProposalsBelowAccepted", "gs_proposals", "259",
               "column gs_proposals: expected a whole number from 260 to 14161 (gs_count to n^2), "
               "found '259'"},
        BadRow{"RankSumIntMax", "swap_men", "2147483647",
               "column swap_men: expected a whole number from 119 to 14161, found '2147483647'"},
        BadRow{"EgalitarianNotTheSum", "swap_egalitarian", "4701",
               "column swap_egalitarian: expected 4700 (men + women), found '4701'"},
        BadRow{"RegretAboveN", "gs_regret", "120", "column gs_regret: expected a whole number from 1 to 119, found '120'"},
        BadRow{"StableCompleteSeven", "stable_complete", "7",
               "column stable_complete: expected a whole number from 0 to 1, found '7'"},
        BadRow{"IncompleteBelowTheCap", "stable_matchings", "4123",
               "column stable_complete: expected 1, since the count stopped below the cap of 100000, "
               "found '0'"},
        BadRow{"ParameterNotTheModels", "model_parameter", "0.5",
               "column model_parameter: expected '0.25', the parameter of the model mallows:0.25, found '0.5'"},
        BadRow{"HalfTheOptima", "wo_regret", "",
               "column wo_regret: expected a value, since the experiment has --lattice, found ''"},
        BadRow{"WomenOptimalBetterForTheMen", "wo_men", "599",
               "column wo_men: expected a whole number from 600 to 14161 (gs_men to n^2), found '599'"},
        BadRow{"WomenOptimalCostsInconsistent", "wo_egalitarian", "3499",
               "column wo_egalitarian: expected 3500 (men + women), found '3499'"},
        BadRow{"RegretOptimumAboveN", "optimum_regret", "120",
               "column optimum_regret: expected a whole number from 1 to 119, found '120'"},
        BadRow{"MoreRotationsThanPossible", "rotations", "7022",
               "column rotations: expected a whole number from 0 to 7021, found '7022'"},
        BadRow{"StableMatchingsBeyondTheCap", "stable_matchings", "100001",
               "column stable_matchings: expected a whole number from 1 to 100000, found '100001'"},
        BadRow{"NearestStableAtOneMan", "nearest_stable_distance", "1",
               "column nearest_stable_distance: expected a whole number from 2 to 119, found '1'"}),
    [](const ::testing::TestParamInfo<BadRow>& row) { return std::string(row.param.name); });

// The plan and a row with three dynamics: one that reached a stable matching, one stopped
// at the limit with everyone married, one stopped with people single.
ExperimentPlan planWithDynamics()
{
    // Each of the three dynamics adds seven columns, so a row has 38 + 21 = 59 fields; 5000 is the
    // step limit quoted in the steps columns' messages.
    ExperimentPlan plan = planOfRow();
    plan.dynamics = {DynamicsKind::RothVandeVate, DynamicsKind::RandomSwap, DynamicsKind::BestResponse};
    plan.maxSteps = 5000;
    return plan;
}

TrialResult withDynamics()
{
    TrialResult r = cyclingWithLattice();
    // Roth–Vande Vate's men's cost of 900 lies above gs_men 600, as the reader requires of the
    // place other. Best response's costs are absent because two people are single. The random
    // swap's run ends exactly at the 5000-step limit, as an unstable run must in the random order.
    r.dynamics = {TrialDynamics{DynamicsKind::RothVandeVate, 4000, true, StablePlace::Other, 0, 0, SideCosts{900, 2500}},
                  TrialDynamics{DynamicsKind::RandomSwap, 5000, false, StablePlace::NotStable, 17, 0, SideCosts{2000, 2100}},
                  TrialDynamics{DynamicsKind::BestResponse, 5000, false, StablePlace::NotStable, 3, 2, std::nullopt}};
    return r;
}

// The same in the lowest-pair-first order, where the random swap's run cycled below the limit.
ExperimentPlan planInLowestOrder()
{
    ExperimentPlan plan = planWithDynamics();
    // Written as --order lowest. It adds three cycle columns to each dynamics, ten in all.
    plan.dynamicsPlan.order = DynamicsOrder::First;
    return plan;
}

TrialResult withACycle()
{
    // The random swap stops at 4200 steps, below the limit, with a cycle from step 3000 of period
    // 1200. The start must lie in 0 to 4199 and the period in 1 to 4200 − 3000 = 1200, as the
    // refusal table checks.
    TrialResult r = withDynamics();
    for (TrialDynamics& d : r.dynamics)
        d.deterministic = true;
    r.dynamics[1].steps = 4200;
    r.dynamics[1].cycle = DynamicsCycle{3000, 1200};
    return r;
}

// Plain columns before seconds take positions 0 to 36. Each dynamics then follows in plan order:
// Roth–Vande Vate at 37 to 43, random swap from 44, best response from 51. seconds comes last: 37
// + 21 + 1 = 59 fields.
TEST(ExperimentCsv, PutsTheColumnsOfEachDynamicsBeforeTheSeconds)
{
    const std::vector<std::string> plain = fieldsOf(csvHeader(planOfRow()));
    const std::vector<std::string> header = fieldsOf(csvHeader(planWithDynamics()));
    ASSERT_EQ(header.size(), plain.size() + 21);
    EXPECT_EQ(std::vector<std::string>(header.begin(), header.begin() + 37),
              std::vector<std::string>(plain.begin(), plain.end() - 1));
    EXPECT_EQ(std::vector<std::string>(header.begin() + 37, header.begin() + 44),
              (std::vector<std::string>{"roth-vande-vate_steps", "roth-vande-vate_stable", "roth-vande-vate_place",
                                        "roth-vande-vate_blocking_pairs", "roth-vande-vate_singles", "roth-vande-vate_cost_men",
                                        "roth-vande-vate_cost_women"}));
    EXPECT_EQ(header[44], "random-swap_steps");
    EXPECT_EQ(header[51], "best-response_steps");
    EXPECT_EQ(header.back(), "seconds");

    const std::vector<std::string> row = fieldsOf(csvRow(withDynamics()));
    ASSERT_EQ(row.size(), header.size());
    // Absent costs are empty fields, and the place of an unstable run is written "not stable",
    // with a space.
    EXPECT_EQ(std::vector<std::string>(row.begin() + 37, row.end()),
              (std::vector<std::string>{"4000",       "1",          "other", "0", "0",    "900",     "2500", "5000",
                                        "0",          "not stable", "17",    "0", "2000", "2100",    "5000", "0",
                                        "not stable", "3",          "2",     "",  "",     "0.015123"}));

    // In a deterministic order each dynamics has its cycle's three columns too.
    const std::vector<std::string> lowest = fieldsOf(csvHeader(planInLowestOrder()));
    // In the lowest order each dynamics takes ten columns: its cycles, cycle_start and
    // cycle_period follow its seven. Roth–Vande Vate's cycle sits at 44 to 46, the random swap's
    // fields run from 47 to 56, and best response's cycle sits at 64 to 66.
    ASSERT_EQ(lowest.size(), plain.size() + 30);
    EXPECT_EQ(std::vector<std::string>(lowest.begin() + 44, lowest.begin() + 47),
              (std::vector<std::string>{"roth-vande-vate_cycles", "roth-vande-vate_cycle_start",
                                        "roth-vande-vate_cycle_period"}));
    const std::vector<std::string> cycled = fieldsOf(csvRow(withACycle()));
    ASSERT_EQ(cycled.size(), lowest.size());
    EXPECT_EQ(std::vector<std::string>(cycled.begin() + 47, cycled.begin() + 57),
              (std::vector<std::string>{"4200", "0", "not stable", "17", "0", "2000", "2100", "1", "3000", "1200"}));
    EXPECT_EQ(std::vector<std::string>(cycled.begin() + 64, cycled.begin() + 67), (std::vector<std::string>{"0", "", ""}));
}

TEST(ExperimentCsv, ReadsBackEveryRowWithDynamics)
{
    TrialResult r = withDynamics();
    // Each case is written, read back without the line feed, and compared twice: on its figures,
    // and on the text written again.
    const auto readBack = [](const TrialResult& result, const ExperimentPlan& plan = planWithDynamics()) {
        const std::string row = csvRow(result);
        const Expected<TrialResult> read = readCsvRow(std::string_view(row).substr(0, row.size() - 1), plan);
        ASSERT_TRUE(read) << read.error().message << "\n" << row;
        EXPECT_TRUE(read->sameFigures(result)) << row;
        EXPECT_EQ(csvRow(*read), row);
    };
    readBack(r);
    // Gale–Shapley's matching is the men-optimal one, so its costs are taken there.
    r.dynamics[0].place = StablePlace::MenOptimal;
    // Place and costs must agree: men-optimal takes gs_men and gs_women, and women-optimal takes
    // the lattice's woman-optimal costs.
    r.dynamics[0].costs = SideCosts{r.galeShapleyCosts.men, r.galeShapleyCosts.women};
    readBack(r);
    // A count stopped at a cap of 1 says nothing of a second stable matching.
    r.lattice->stableMatchings = 1;
    ExperimentPlan capOne = planWithDynamics();
    // With a cap of 1, a count of 1 stopped at the cap, so the place other is still accepted.
    // NotOnlyBesideOneStableMatching shows that a complete count of 1 under the cap of 100000
    // forces only.
    capOne.cap = 1;
    readBack(r, capOne);
    // The count is restored to the cap before the women-optimal case.
    r.lattice->stableMatchings = 100000;
    r.dynamics[0].place = StablePlace::WomenOptimal;
    r.dynamics[0].costs = SideCosts{r.lattice->optima->womenOptimalCosts.men, r.lattice->optima->womenOptimalCosts.women};
    readBack(r);

    // The greedy matching was stable already and is the one stable matching: the swap method
    // and every dynamics end there without a move.
    r.swapCount = 0;
    r.limitReached = false;
    r.cycle.reset();
    r.blockingPairs = 0;
    r.sameAsGaleShapley = true;
    r.swapCosts = r.galeShapleyCosts;
    // A lattice of one matching: counted completely, with the optima at Gale–Shapley's costs, zero
    // rotations, and nearest-stable distance 0, which the reader accepts with no blocking pairs.
    r.lattice = TrialLattice{1, true, r.galeShapleyCosts.egalitarian,
                             TrialOptima{r.galeShapleyCosts, r.galeShapleyCosts.regret, r.galeShapleyCosts.sexEquality, 0, 0}};
    for (TrialDynamics& d : r.dynamics)
        d = TrialDynamics{d.kind, 0, true, StablePlace::Only, 0, 0, SideCosts{r.galeShapleyCosts.men, r.galeShapleyCosts.women}};
    readBack(r);

    // In the lowest-pair-first order: a run that cycled, and one whose cycle was seen at the limit.
    TrialResult cycled = withACycle();
    readBack(cycled, planInLowestOrder());
    // Steps at the limit with a cycle from 3000 of period 1200: the cycle was seen at the limit,
    // and 1200 still fits within 5000 − 3000.
    cycled.dynamics[1].steps = 5000;
    readBack(cycled, planInLowestOrder());
    // From a stable optimum every dynamics ends there without a move.
    ExperimentPlan fromTheOptimum = planWithDynamics();
    // Written as --start men-optimal. Each dynamics ends at 0 steps at the men-optimal place with
    // Gale–Shapley's costs.
    fromTheOptimum.dynamicsPlan.start = DynamicsStartKind::MenOptimal;
    TrialResult optimum = withDynamics();
    for (TrialDynamics& d : optimum.dynamics)
        d = TrialDynamics{d.kind,
                          0,
                          true,
                          StablePlace::MenOptimal,
                          0,
                          0,
                          SideCosts{optimum.galeShapleyCosts.men, optimum.galeShapleyCosts.women}};
    readBack(optimum, fromTheOptimum);
}

// lowest reads the withACycle row against planInLowestOrder, so the cycle columns exist to be
// spoiled.
struct BadDynamics {
    const char* name;
    std::string column; // by name
    std::string value;
    std::string message;
    std::string otherColumn{}; // a second field to set, when one alone would be refused first
    std::string otherValue{};
    bool lowest = false; // the row of withACycle in planInLowestOrder
};

class ExperimentCsvDynamicsRefusal : public ::testing::TestWithParam<BadDynamics> {};

TEST_P(ExperimentCsvDynamicsRefusal, NamesTheColumnAndTheValue)
{
    const BadDynamics& bad = GetParam();
    // The columns are found through this plan's header, since the dynamics' positions differ
    // between the two orders.
    const ExperimentPlan plan = bad.lowest ? planInLowestOrder() : planWithDynamics();
    const std::vector<std::string> header = fieldsOf(csvHeader(plan));
    std::vector<std::string> fields = fieldsOf(csvRow(bad.lowest ? withACycle() : withDynamics()));
    const auto set = [&](const std::string& column, const std::string& value) {
        const auto at = std::find(header.begin(), header.end(), column);
        ASSERT_NE(at, header.end()) << column;
        fields[static_cast<std::size_t>(at - header.begin())] = value;
    };
    set(bad.column, bad.value);
    if (!bad.otherColumn.empty())
        set(bad.otherColumn, bad.otherValue);
    std::string row;
    for (const std::string& field : fields)
        row += (row.empty() ? "" : ",") + field;
    const Expected<TrialResult> read = readCsvRow(row, plan);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().message, bad.message);
}

// In NotOnlyBesideOneStableMatching, stable_complete is set to 1 as well. A count of 1 below the
// cap of 100000 left incomplete would be refused first, at stable_complete.
// BelowTheLimitWithoutACycle is refused at the steps, 4200, not at the cycles field itself.
INSTANTIATE_TEST_SUITE_P(
    Rows, ExperimentCsvDynamicsRefusal,
    ::testing::Values(
        BadDynamics{"StepsBeyondTheLimit", "roth-vande-vate_steps", "5001",
                    "column roth-vande-vate_steps: expected a whole number from 0 to 5000 (the step limit), found '5001'"},
        BadDynamics{"StepsNegative", "roth-vande-vate_steps", "-1",
                    "column roth-vande-vate_steps: expected a whole number from 0 to 5000 (the step limit), found '-1'"},
        BadDynamics{"UnstableBelowTheLimit", "random-swap_steps", "4999",
                    "column random-swap_steps: expected 5000 (the step limit, since random-swap_stable is 0), found "
                    "'4999'"},
        BadDynamics{"StableNotAFlag", "random-swap_stable", "yes", "column random-swap_stable: expected 0 or 1, found 'yes'"},
        BadDynamics{"PlaceUnknown", "roth-vande-vate_place", "best",
                    "column roth-vande-vate_place: expected only, men-optimal, women-optimal or other, since "
                    "roth-vande-vate_stable is 1, found 'best'"},
        BadDynamics{"StableButNotStable", "roth-vande-vate_place", "not stable",
                    "column roth-vande-vate_place: expected only, men-optimal, women-optimal or other, since "
                    "roth-vande-vate_stable is 1, found 'not stable'"},
        BadDynamics{"PlaceWhileUnstable", "random-swap_place", "other",
                    "column random-swap_place: expected 'not stable', since random-swap_stable is 0, found 'other'"},
        BadDynamics{"StableWithBlockingPairs", "roth-vande-vate_blocking_pairs", "2",
                    "column roth-vande-vate_blocking_pairs: expected 0 (since roth-vande-vate_stable is 1), found '2'"},
        BadDynamics{"UnstableWithoutBlockingPairs", "random-swap_blocking_pairs", "0",
                    "column random-swap_blocking_pairs: expected a whole number from 1 to 14161, found '0'"},
        BadDynamics{"StableWithSingles", "roth-vande-vate_singles", "1",
                    "column roth-vande-vate_singles: expected 0 (since roth-vande-vate_stable is 1), found '1'"},
        BadDynamics{"RandomSwapWithSingles", "random-swap_singles", "1",
                    "column random-swap_singles: expected 0 (a random swap leaves nobody single), found '1'"},
        // The columns each within their domain, but not with each other (row_agreement's table
        // has every case).
        BadDynamics{"OtherAtTheMenOptimalCosts", "roth-vande-vate_cost_men", "600",
                    "columns roth-vande-vate_place (other), roth-vande-vate_cost_men (600) and gs_men (600) disagree: "
                    "a stable matching as good for the men as Gale–Shapley's is the men-optimal one"},
        BadDynamics{"MoreSinglesThanMen", "best-response_singles", "120",
                    "column best-response_singles: expected a whole number from 0 to 119, found '120'"},
        BadDynamics{"CostsWithSingles", "best-response_cost_men", "900",
                    "column best-response_cost_men: expected an empty field, since someone is single, found '900'"},
        BadDynamics{"CostsMissing", "random-swap_cost_women", "",
                    "column random-swap_cost_women: expected a value, since nobody is single, found ''"},
        BadDynamics{"CostBeyondNSquared", "random-swap_cost_men", "14162",
                    "column random-swap_cost_men: expected a whole number from 119 to 14161, found '14162'"},
        BadDynamics{"MenOptimalWithOtherCosts", "roth-vande-vate_place", "men-optimal",
                    "column roth-vande-vate_cost_men: expected 600 (gs_men, since the place is men-optimal), found "
                    "'900'"},
        // The lattice of the row counted 100000 stable matchings (and more).
        BadDynamics{"OnlyBesideManyStableMatchings", "roth-vande-vate_place", "only",
                    "column roth-vande-vate_place: expected men-optimal, women-optimal or other, since stable_matchings "
                    "is 100000 or more, found 'only'"},
        BadDynamics{"NotOnlyBesideOneStableMatching", "stable_matchings", "1",
                    "column roth-vande-vate_place: expected only, since stable_matchings is 1, found 'other'", "stable_complete",
                    "1"},
        BadDynamics{"TimeStillChecked", "seconds", "soon",
                    "column seconds: expected a time in seconds from 0 to 1000000000, found 'soon'"},
        // In the lowest-pair-first order a cycle, and only a cycle, ends a run below the limit.
        BadDynamics{"CycleWhileStable", "roth-vande-vate_cycles", "1",
                    "column roth-vande-vate_cycles: expected 0, since roth-vande-vate_stable is 1, found '1'", "", "", true},
        BadDynamics{"BelowTheLimitWithoutACycle", "random-swap_cycles", "0",
                    "column random-swap_steps: expected 5000 (the step limit, since random-swap_stable is 0), found '4200'", "",
                    "", true},
        BadDynamics{"CyclesNotAFlag", "random-swap_cycles", "yes", "column random-swap_cycles: expected 0 or 1, found 'yes'", "",
                    "", true},
        BadDynamics{"CycleWithoutItsStart", "random-swap_cycle_start", "",
                    "column random-swap_cycle_start: expected a value, since random-swap_cycles is 1, found ''", "", "", true},
        BadDynamics{"CycleLongerThanTheSteps", "random-swap_cycle_period", "1201",
                    "column random-swap_cycle_period: expected a whole number from 1 to 1200, found '1201'", "", "", true},
        BadDynamics{"CycleStartAfterTheSteps", "random-swap_cycle_start", "4200",
                    "column random-swap_cycle_start: expected a whole number from 0 to 4199, found '4200'", "", "", true},
        BadDynamics{"CycleColumnsWithoutACycle", "best-response_cycle_start", "5",
                    "column best-response_cycle_start: expected an empty field, since best-response_cycles is 0, found '5'", "",
                    "", true}),
    [](const ::testing::TestParamInfo<BadDynamics>& row) { return std::string(row.param.name); });

// Column counts: 38 for the plain plan, 59 with three dynamics in the random order, and 68 = 38 +
// 30 in the lowest order.
TEST(ExperimentCsv, RowsOfAnotherPlansDynamicsAreRefused)
{
    const std::string with = csvRow(withDynamics());
    const std::string without = csvRow(cyclingWithLattice());
    const Expected<TrialResult> extra = readCsvRow(std::string_view(with).substr(0, with.size() - 1), planOfRow());
    ASSERT_FALSE(extra);
    EXPECT_EQ(extra.error().message, "expected 38 columns, found 59");
    const Expected<TrialResult> missing = readCsvRow(std::string_view(without).substr(0, without.size() - 1), planWithDynamics());
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().message, "expected 59 columns, found 38");
    // A random order's plan and a deterministic order's rows: the cycle columns are not the plan's.
    const std::string lowest = csvRow(withACycle());
    const Expected<TrialResult> cycles = readCsvRow(std::string_view(lowest).substr(0, lowest.size() - 1), planWithDynamics());
    ASSERT_FALSE(cycles);
    EXPECT_EQ(cycles.error().message, "expected 59 columns, found 68");
}

// The columns are stated once: a result's typed fields give the header's names and the row's
// text, the reader has a domain for every one of them, and the manual's table lists them in
// the same order.
TEST(ExperimentCsvColumns, FieldsAreTheHeadersColumnsAndTheRowsText)
{
    TrialResult plain = cyclingWithLattice();
    plain.lattice.reset();
    // Three pairings: dynamics in the current layout, the full lattice in the current layout, and
    // the first layout without a lattice against a plan without --lattice.
    for (const auto& [result, plan, layout] : {std::tuple{withDynamics(), planWithDynamics(), CsvLayout::Current},
                                               std::tuple{cyclingWithLattice(), planOfRow(), CsvLayout::Current},
                                               std::tuple{plain, planOfRow(false), CsvLayout::First}}) {
        const std::vector<ResultField> fields = resultFields(result, layout);
        std::vector<std::string> names;
        std::string row;
        for (const ResultField& field : fields) {
            names.push_back(field.name);
            row += (row.empty() ? "" : ",") + fieldText(field.value);
        }
        EXPECT_EQ(names, fieldsOf(csvHeader(plan, layout)));
        EXPECT_EQ(row + '\n', csvRow(result, layout));
    }
    // Typed as a reader of the CSV takes them: no figure travels as text.
    const std::vector<ResultField> fields = resultFields(withDynamics());
    // find_if's result is dereferenced unchecked, so each name asked for must be among the fields.
    const auto value = [&fields](std::string_view name) {
        return std::find_if(fields.begin(), fields.end(), [name](const ResultField& f) { return f.name == name; })->value;
    };
    // Each column keeps its own type: the model as text, the parameter as a Decimal, the seed as a
    // 64-bit unsigned value, flags as long long, an absent cost as an empty FieldValue, and
    // seconds as a Decimal carrying six places.
    EXPECT_EQ(value("model"), FieldValue(std::string("mallows:0.25")));
    EXPECT_EQ(value("model_parameter"), FieldValue(Decimal{0.25}));
    EXPECT_EQ(value("seed"), FieldValue(std::uint64_t{18000000000000000000u}));
    EXPECT_EQ(value("limit_reached"), FieldValue(1LL));
    EXPECT_EQ(value("best-response_cost_men"), FieldValue());
    EXPECT_EQ(value("seconds"), FieldValue(Decimal{0.0151234567, 6}));
}

TEST(ExperimentCsvColumns, TheReaderHasADomainForEveryColumn)
{
    const std::string row = csvRow(withDynamics());
    const std::vector<std::string> header = fieldsOf(csvHeader(planWithDynamics()));
    const std::vector<std::string> fields = fieldsOf(row);
    ASSERT_EQ(fields.size(), header.size());
    // Each column in turn is set to x; the reader must refuse it with a message that begins with
    // that column's name, text columns such as model included.
    for (std::size_t column = 0; column < fields.size(); ++column) {
        std::vector<std::string> changed = fields;
        changed[column] = "x";
        std::string text;
        for (const std::string& field : changed)
            text += (text.empty() ? "" : ",") + field;
        const Expected<TrialResult> read = readCsvRow(text, planWithDynamics());
        ASSERT_FALSE(read) << header[column];
        EXPECT_TRUE(read.error().message.starts_with("column " + header[column] + ": expected "))
            << header[column] << ": " << read.error().message;
    }
}

TEST(ExperimentCsvColumns, TheManualListsEveryColumnInOrder)
{
    std::ifstream manual(testing::docsFolder() + "/experiment-csv.md");
    ASSERT_TRUE(manual) << testing::docsFolder();
    std::vector<std::string> listed;
    for (std::string line; std::getline(manual, line);) {
        // A table row of the manual begins with "| `"; the column's name runs from there to the
        // next backquote.
        if (line.starts_with("| `"))
            listed.push_back(line.substr(3, line.find('`', 3) - 3));
    }
    // One dynamics stands for each: its columns are listed as NAME_steps, ..., the cycle's
    // columns of a deterministic order included.
    ExperimentPlan plan = planOfRow();
    plan.dynamics = {DynamicsKind::RandomSwap};
    plan.dynamicsPlan.order = DynamicsOrder::First;
    std::vector<std::string> header = fieldsOf(csvHeader(plan));
    // The manual writes a dynamics' columns with NAME in place of its name, so the random swap's
    // prefix is replaced to compare.
    for (std::string& name : header) {
        if (name.starts_with("random-swap_"))
            name = "NAME_" + name.substr(std::string_view("random-swap_").size());
    }
    EXPECT_EQ(listed, header);
}

TEST(ExperimentCsv, FirstLineIsTheCommandOfTheExperiment)
{
    // The aggregate sets sizes, trials, maxSwaps and seed; the fifth value, 2, appears nowhere in
    // the line. The model is written even at uniform.
    ExperimentPlan plan{{5, 40}, 100, 32767, 9, 2};
    EXPECT_EQ(experimentLine(plan),
              "# stablematch-cli experiment --model uniform --sizes 5,40 --trials 100 --max-swaps 32767 --seed 9\n");
    plan.models = {{ModelKind::Mallows, 0.2}, {ModelKind::Mallows, 1}};
    plan.lattice = true;
    plan.everySwap = true; // changes no row, so it is not part of the experiment
    plan.shard = {3, 4};
    EXPECT_EQ(experimentLine(plan), "# stablematch-cli experiment --model mallows:0.2,1 --sizes 5,40 --trials 100 "
                                    "--max-swaps 32767 --seed 9 --lattice --shard 3/4\n");
    plan.cap = 5000; // the default is left out, so that files made before --cap keep their line
    EXPECT_EQ(experimentLine(plan), "# stablematch-cli experiment --model mallows:0.2,1 --sizes 5,40 --trials 100 "
                                    "--max-swaps 32767 --seed 9 --lattice --cap 5000 --shard 3/4\n");
    // Setting dynamics also writes --max-steps, here at 1000000 though maxSteps was never set. The
    // options keep a fixed order, with --shard last.
    plan.dynamics = {DynamicsKind::BestResponse, DynamicsKind::RandomSwap};
    EXPECT_EQ(experimentLine(plan), "# stablematch-cli experiment --model mallows:0.2,1 --sizes 5,40 --trials 100 "
                                    "--max-swaps 32767 --seed 9 --lattice --cap 5000 --dynamics best-response,random-swap "
                                    "--max-steps 1000000 --shard 3/4\n");
    plan.dynamicsPlan = {DynamicsStartKind::WomenOptimal, DynamicsOrder::First};
    EXPECT_EQ(experimentLine(plan), "# stablematch-cli experiment --model mallows:0.2,1 --sizes 5,40 --trials 100 "
                                    "--max-swaps 32767 --seed 9 --lattice --cap 5000 --dynamics best-response,random-swap "
                                    "--max-steps 1000000 --start women-optimal --order lowest --shard 3/4\n");
}

} // namespace
} // namespace stablematch
