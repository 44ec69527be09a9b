#include "experiment/csv.h"

#include "text/number_text.h"

#include <array>
#include <cstdio>
#include <vector>

namespace stablematch {

namespace {

constexpr std::array Columns{"model",          "n",                 "trial",           "seed",
                             "swaps",          "steps",             "limit_reached",   "cycles",
                             "cycle_start",    "cycle_period",      "blocking_pairs",  "same_as_gs",
                             "gs_count",       "gs_proposals",      "swap_men",        "swap_women",
                             "swap_egalitarian", "swap_sex_equality", "swap_regret",   "gs_men",
                             "gs_women",       "gs_egalitarian",    "gs_sex_equality", "gs_regret",
                             "stable_matchings", "stable_complete", "optimum_egalitarian", "seconds"};

std::string flag(bool value) { return value ? "1" : "0"; }

void appendCosts(std::string& row, const MatchingCosts& costs)
{
    for (const int value : {costs.men, costs.women, costs.egalitarian, costs.sexEquality, costs.regret})
        row += std::to_string(value) + ',';
}

// Reads the fields of a row in column order, remembering the first problem.
class RowReader {
public:
    explicit RowReader(std::string_view row)
    {
        std::size_t start = 0;
        for (;;) {
            const std::size_t comma = row.find(',', start);
            m_fields.push_back(row.substr(start, comma - start));
            if (comma == std::string_view::npos)
                break;
            start = comma + 1;
        }
    }

    [[nodiscard]] bool rightWidth() const { return m_fields.size() == Columns.size(); }
    [[nodiscard]] std::size_t width() const { return m_fields.size(); }
    [[nodiscard]] const std::optional<Problem>& problem() const { return m_problem; }

    std::string_view text() { return m_fields[m_next++]; }

    template <class Number>
    Number whole()
    {
        const std::size_t column = m_next;
        const std::string_view field = text();
        const std::optional<Number> value = wholeNumber<Number>(field);
        if (!value)
            complain(column, field, "a whole number");
        return value.value_or(Number{});
    }
    bool flag()
    {
        const std::size_t column = m_next;
        const std::string_view field = text();
        if (field != "0" && field != "1")
            complain(column, field, "0 or 1");
        return field == "1";
    }
    // An empty field is none.
    template <class Number>
    std::optional<Number> maybeWhole()
    {
        if (m_fields[m_next].empty()) {
            ++m_next;
            return std::nullopt;
        }
        return whole<Number>();
    }
    double decimal()
    {
        const std::size_t column = m_next;
        const std::string_view field = text();
        const std::optional<double> value = parseDecimal(field);
        if (!value)
            complain(column, field, "a number");
        return value.value_or(0);
    }
    MatchingCosts costs()
    {
        MatchingCosts costs;
        costs.men = whole<int>();
        costs.women = whole<int>();
        costs.egalitarian = whole<int>();
        costs.sexEquality = whole<int>();
        costs.regret = whole<int>();
        return costs;
    }
    void complain(std::size_t column, std::string_view field, const std::string& wanted)
    {
        if (!m_problem)
            m_problem = Problem{"column " + std::string(Columns[column]) + ": expected " + wanted + ", found '"
                                + std::string(field) + "'"};
    }

private:
    std::vector<std::string_view> m_fields;
    std::size_t m_next = 0;
    std::optional<Problem> m_problem;
};

} // namespace

std::string experimentLine(const ExperimentPlan& plan)
{
    std::string line(ExperimentLineStart);
    line += " --model " + modelsText(plan.models) + " --sizes ";
    for (std::size_t i = 0; i < plan.sizes.size(); ++i)
        line += (i > 0 ? "," : "") + std::to_string(plan.sizes[i]);
    line += " --trials " + std::to_string(plan.trials) + " --max-swaps " + std::to_string(plan.maxSwaps) + " --seed "
            + std::to_string(plan.seed);
    if (plan.lattice)
        line += " --lattice";
    if (plan.shard.count > 1)
        line += " --shard " + std::to_string(plan.shard.index) + '/' + std::to_string(plan.shard.count);
    return line + '\n';
}

std::string csvHeader()
{
    std::string header;
    for (const char* column : Columns)
        header += std::string(header.empty() ? "" : ",") + column;
    return header + '\n';
}

std::string csvRow(const TrialResult& r)
{
    std::string row = modelLabel(r.model) + ',' + std::to_string(r.n) + ',' + std::to_string(r.trial) + ','
                      + std::to_string(r.seed) + ',' + std::to_string(r.swapCount) + ',' + std::to_string(r.steps) + ','
                      + flag(r.limitReached) + ',' + flag(r.cycle.has_value()) + ',';
    row += r.cycle ? std::to_string(r.cycle->start) + ',' + std::to_string(r.cycle->period) + ',' : std::string(",,");
    row += std::to_string(r.blockingPairs) + ',' + flag(r.sameAsGaleShapley) + ',' + std::to_string(r.galeShapleyCount)
           + ',' + std::to_string(r.galeShapleyProposals) + ',';
    appendCosts(row, r.swapCosts);
    appendCosts(row, r.galeShapleyCosts);
    if (r.lattice)
        row += std::to_string(r.lattice->stableMatchings) + ',' + flag(r.lattice->complete) + ','
               + std::to_string(r.lattice->optimumEgalitarian) + ',';
    else
        row += ",,,";
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.6f", r.seconds);
    return row + seconds + '\n';
}

Expected<TrialResult> readCsvRow(std::string_view row)
{
    RowReader read(row);
    if (!read.rightWidth())
        return fail("expected " + std::to_string(Columns.size()) + " columns, found " + std::to_string(read.width()));
    TrialResult r;
    const std::string_view label = read.text();
    const Expected<std::vector<PreferenceModel>> model = readModels(label);
    if (!model || model->size() != 1)
        return fail("column model: expected one model, found '" + std::string(label) + "'");
    r.model = model->front();
    r.n = read.whole<int>();
    r.trial = read.whole<int>();
    r.seed = read.whole<std::uint64_t>();
    r.swapCount = read.whole<int>();
    r.steps = read.whole<std::int64_t>();
    r.limitReached = read.flag();
    const bool cycles = read.flag();
    const std::optional<int> start = read.maybeWhole<int>();
    const std::optional<int> period = read.maybeWhole<int>();
    if (cycles != (start && period) || start.has_value() != period.has_value())
        read.complain(7, cycles ? "1" : "0", "cycle_start and cycle_period given exactly when cycles is 1");
    if (start && period)
        r.cycle = TrialCycle{*start, *period};
    r.blockingPairs = read.whole<int>();
    r.sameAsGaleShapley = read.flag();
    r.galeShapleyCount = read.whole<int>();
    r.galeShapleyProposals = read.whole<int>();
    r.swapCosts = read.costs();
    r.galeShapleyCosts = read.costs();
    const std::optional<std::size_t> stable = read.maybeWhole<std::size_t>();
    const std::optional<int> complete = read.maybeWhole<int>();
    const std::optional<int> optimum = read.maybeWhole<int>();
    if (stable && complete && optimum)
        r.lattice = TrialLattice{*stable, *complete == 1, *optimum};
    else if (stable || complete || optimum)
        read.complain(24, "", "the three lattice columns all given or all empty");
    r.seconds = read.decimal();
    if (read.problem())
        return std::unexpected(*read.problem());
    return r;
}

} // namespace stablematch
