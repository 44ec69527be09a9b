#include "experiment/csv.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace stablematch {
namespace {

std::vector<std::string> fieldsOf(const std::string& line)
{
    EXPECT_EQ(line.back(), '\n');
    std::vector<std::string> fields;
    std::istringstream cells(line.substr(0, line.size() - 1) + ',');
    for (std::string field; std::getline(cells, field, ',');)
        fields.push_back(field);
    return fields;
}

TrialResult cyclingWithLattice()
{
    TrialResult r;
    r.model = {ModelKind::Mallows, 0.25};
    r.n = 119;
    r.trial = 7;
    r.seed = 18000000000000000000u;
    r.swapCount = 32767;
    r.steps = 1139311;
    r.limitReached = true;
    r.cycle = TrialCycle{941, 53};
    r.blockingPairs = 211;
    r.sameAsGaleShapley = false;
    r.galeShapleyCount = 260;
    r.galeShapleyProposals = 598;
    r.swapCosts = {2400, 2300, 4700, 100, 90};
    r.galeShapleyCosts = {600, 2900, 3500, 2300, 70};
    r.lattice = TrialLattice{4123, false, 3301};
    r.seconds = 0.0151234567;
    return r;
}

TEST(ExperimentCsv, NamesEveryColumnOfARow)
{
    const std::vector<std::string> header{
        "model",          "n",               "trial",          "seed",
        "swaps",          "steps",           "limit_reached",  "cycles",
        "cycle_start",    "cycle_period",    "blocking_pairs", "same_as_gs",
        "gs_count",       "gs_proposals",    "swap_men",       "swap_women",
        "swap_egalitarian", "swap_sex_equality", "swap_regret", "gs_men",
        "gs_women",       "gs_egalitarian",  "gs_sex_equality", "gs_regret",
        "stable_matchings", "stable_complete", "optimum_egalitarian", "seconds"};
    EXPECT_EQ(fieldsOf(csvHeader()), header);
    const std::vector<std::string> row{"mallows:0.25", "119", "7", "18000000000000000000", "32767", "1139311", "1",
                                       "1", "941", "53", "211", "0", "260", "598", "2400", "2300", "4700", "100", "90",
                                       "600", "2900", "3500", "2300", "70", "4123", "0", "3301", "0.015123"};
    EXPECT_EQ(fieldsOf(csvRow(cyclingWithLattice())), row);
}

TEST(ExperimentCsv, LeavesTheCycleAndTheLatticeEmptyWhenThereIsNone)
{
    TrialResult r = cyclingWithLattice();
    r.model = {};
    r.cycle.reset();
    r.lattice.reset();
    const std::vector<std::string> fields = fieldsOf(csvRow(r));
    ASSERT_EQ(fields.size(), 28u);
    EXPECT_EQ(fields[0], "uniform");
    EXPECT_EQ(std::vector<std::string>(fields.begin() + 7, fields.begin() + 10), (std::vector<std::string>{"0", "", ""}));
    EXPECT_EQ(std::vector<std::string>(fields.begin() + 24, fields.begin() + 27), (std::vector<std::string>{"", "", ""}));
}

TEST(ExperimentCsv, ReadsBackEveryRowItWrites)
{
    TrialResult r = cyclingWithLattice();
    for (int variant = 0; variant < 3; ++variant) {
        if (variant == 1)
            r.cycle.reset();
        if (variant == 2)
            r.lattice.reset();
        const std::string row = csvRow(r);
        const Expected<TrialResult> read = readCsvRow(std::string_view(row).substr(0, row.size() - 1));
        ASSERT_TRUE(read) << read.error().message;
        EXPECT_TRUE(read->sameFigures(r)) << row;
        EXPECT_EQ(csvRow(*read), row);
    }
}

struct BadRow {
    const char* name;
    int column; // the field to spoil
    std::string value;
    std::string message;
};

class ExperimentCsvRefusal : public ::testing::TestWithParam<BadRow> {};

TEST_P(ExperimentCsvRefusal, NamesTheColumnAndTheValue)
{
    const std::string good = csvRow(cyclingWithLattice());
    std::vector<std::string> fields = fieldsOf(good);
    const BadRow& bad = GetParam();
    std::string row;
    if (bad.column < 0) {
        fields.pop_back();
    } else {
        fields[static_cast<std::size_t>(bad.column)] = bad.value;
    }
    for (const std::string& field : fields)
        row += (row.empty() ? "" : ",") + field;
    const Expected<TrialResult> read = readCsvRow(row);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().message, bad.message);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ExperimentCsvRefusal,
    ::testing::Values(BadRow{"ColumnMissing", -1, "", "expected 28 columns, found 27"},
                      BadRow{"UnknownModel", 0, "normal", "column model: expected one model, found 'normal'"},
                      BadRow{"SizeNotANumber", 1, "x", "column n: expected a whole number, found 'x'"},
                      BadRow{"FlagNotZeroOrOne", 6, "2", "column limit_reached: expected 0 or 1, found '2'"},
                      BadRow{"CycleWithoutStart", 8, "",
                             "column cycles: expected cycle_start and cycle_period given exactly when cycles is 1, found '1'"},
                      BadRow{"HalfALattice", 25, "",
                             "column stable_matchings: expected the three lattice columns all given or all empty, found ''"},
                      BadRow{"TimeNotANumber", 27, "soon", "column seconds: expected a number, found 'soon'"}),
    [](const ::testing::TestParamInfo<BadRow>& row) { return std::string(row.param.name); });

TEST(ExperimentCsv, FirstLineIsTheCommandOfTheExperiment)
{
    ExperimentPlan plan{{5, 40}, 100, 32767, 9, 2};
    EXPECT_EQ(experimentLine(plan),
              "# stablematch-cli experiment --model uniform --sizes 5,40 --trials 100 --max-swaps 32767 --seed 9\n");
    plan.models = {{ModelKind::Mallows, 0.2}, {ModelKind::Mallows, 1}};
    plan.lattice = true;
    plan.everySwap = true; // changes no row, so it is not part of the experiment
    plan.shard = {3, 4};
    EXPECT_EQ(experimentLine(plan), "# stablematch-cli experiment --model mallows:0.2,1 --sizes 5,40 --trials 100 "
                                    "--max-swaps 32767 --seed 9 --lattice --shard 3/4\n");
}

} // namespace
} // namespace stablematch
