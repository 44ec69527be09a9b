#include "experiment/csv.h"

#include "experiment/csv_columns.h"
#include "experiment/plan_options.h"
#include "experiment/row_agreement.h"
#include "text/number_text.h"
#include "text/quoted_text.h"

#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace stablematch {

using namespace csv;

namespace {

constexpr std::array StablePlaces{StablePlace::Only, StablePlace::MenOptimal, StablePlace::WomenOptimal, StablePlace::Other};

// A time no instance takes (about 30 years): beyond it a figure is junk, and sums of many
// such figures stay finite.
constexpr double LongestSeconds = 1e9;

std::string flag(bool value) { return value ? "1" : "0"; }

// The fields of one row by column, each read against its domain; the first problem is kept.
// The columns a layout does not have read as empty.
class RowReader {
public:
    RowReader(std::string_view row, CsvLayout layout, const ExperimentPlan& plan)
        : m_dynamicsNames(dynamicsColumnNames(plan)), m_fields(ColumnNames.size() + m_dynamicsNames.size())
    {
        std::vector<std::string_view> given;
        std::size_t start = 0;
        for (;;) {
            const std::size_t comma = row.find(',', start);
            given.push_back(row.substr(start, comma - start));
            if (comma == std::string_view::npos)
                break;
            start = comma + 1;
        }
        m_width = given.size();
        if (m_width != columnCount(layout) + m_dynamicsNames.size())
            return;
        std::size_t next = 0;
        for (std::size_t column = 0; column + 1 < ColumnNames.size(); ++column)
            if (inLayout(column, layout))
                m_fields[column] = given[next++];
        for (std::size_t i = 0; i < m_dynamicsNames.size(); ++i)
            m_fields[ColumnNames.size() + i] = given[next++];
        m_fields[index(Column::Seconds)] = given[next];
    }

    [[nodiscard]] std::size_t width() const { return m_width; }
    [[nodiscard]] const std::optional<Problem>& problem() const { return m_problem; }
    [[nodiscard]] std::string_view text(Column column) const { return m_fields[index(column)]; }
    [[nodiscard]] bool empty(Column column) const { return text(column).empty(); }

    // A whole number from lowest to highest; `why` explains the bounds when they are not
    // plain ("the swap limit").
    template <class Number>
    Number whole(Column column, Number lowest, Number highest, const std::string& why = {})
    {
        const std::optional<Number> value = wholeNumber<Number>(text(column));
        if (!value || *value < lowest || *value > highest) {
            const std::string range = lowest == highest
                                          ? std::to_string(lowest)
                                          : "a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest);
            complain(column, range + (why.empty() ? "" : " (" + why + ")"));
            return lowest;
        }
        return *value;
    }
    bool flag(Column column)
    {
        if (text(column) != "0" && text(column) != "1")
            complain(column, "0 or 1");
        return text(column) == "1";
    }
    // Nothing when the column is empty, as it must be exactly when `present` is false.
    template <class Number>
    std::optional<Number> maybeWhole(Column column, bool present, Number lowest, Number highest, const std::string& when)
    {
        if (empty(column) != !present) {
            complain(column, present ? "a value, " + when : "an empty field, " + when);
            return std::nullopt;
        }
        if (!present)
            return std::nullopt;
        return whole<Number>(column, lowest, highest);
    }
    double seconds(Column column)
    {
        const std::optional<double> value = parseDecimal(text(column));
        if (!value || !(*value >= 0 && *value <= LongestSeconds))
            complain(column, "a time in seconds from 0 to " + std::to_string(static_cast<long>(LongestSeconds)));
        return value.value_or(0);
    }
    // The five costs of a matching of n men and n women: each side's rank sum from n to n²,
    // their sum and difference, and the worst rank from 1 to n.
    MatchingCosts costs(Column first, int n)
    {
        const int most = n * n;
        MatchingCosts costs;
        costs.men = whole(first, n, most);
        costs.women = whole(offset(first, 1), n, most);
        const int sum = costs.men + costs.women;
        costs.egalitarian = whole(offset(first, 2), sum, sum, "men + women");
        const int difference = std::abs(costs.men - costs.women);
        costs.sexEquality = whole(offset(first, 3), difference, difference, "the difference of men and women");
        costs.regret = whole(offset(first, 4), 1, n);
        return costs;
    }
    void complain(Column column, const std::string& wanted)
    {
        if (!m_problem)
            m_problem = Problem{"column " + name(column) + ": expected " + wanted + ", found " + quotedText(text(column))};
    }
    [[nodiscard]] std::string name(Column column) const
    {
        return index(column) < ColumnNames.size() ? ColumnNames[index(column)]
                                                  : m_dynamicsNames[index(column) - ColumnNames.size()];
    }

private:
    std::vector<std::string> m_dynamicsNames;
    std::vector<std::string_view> m_fields; // the fixed columns, then the dynamics' ones

    std::size_t m_width = 0;
    std::optional<Problem> m_problem;
};

// The columns of the stable optima, present exactly with --lattice. The women-optimal
// matching is no better for the men than Gale–Shapley's; the optima lie within what any
// matching of n can have; a swap method's matching that is stable is at distance 0 from
// the nearest stable matching, any other at 2 to n.
void readOptima(RowReader& read, TrialResult& r, bool lattice, const std::string& when)
{
    const int n = r.n;
    for (std::size_t column = index(Column::WoMen); column <= index(Column::NearestStableDistance); ++column) {
        if (read.empty(static_cast<Column>(column)) == lattice) {
            read.complain(static_cast<Column>(column), (lattice ? "a value, " : "an empty field, ") + when);
            return;
        }
    }
    if (!lattice || read.problem())
        return;
    TrialOptima optima;
    // The women-optimal matching is the men's worst stable one.
    read.whole(Column::WoMen, r.galeShapleyCosts.men, n * n, "gs_men to n^2");
    optima.womenOptimalCosts = read.costs(CostColumns[2], n);
    optima.optimumRegret = read.whole(Column::OptimumRegret, 1, n);
    optima.optimumSexEquality = read.whole(Column::OptimumSexEquality, 0, n * n - n);
    // Each rotation moves at least two men down their lists, and each man moves n - 1 times
    // at most in all.
    optima.rotations = read.whole(Column::Rotations, 0, n * (n - 1) / 2);
    if (r.blockingPairs == 0)
        optima.nearestStableDistance = read.whole(Column::NearestStableDistance, 0, 0, "since blocking_pairs is 0");
    else
        optima.nearestStableDistance = read.whole(Column::NearestStableDistance, std::min(2, n), n);
    if (!read.problem() && r.lattice)
        r.lattice->optima = optima;
}

// The columns of the k-th dynamics. Its steps are within the limit and at it when no stable
// matching was reached, unless the run cycled (in a random order only the limit stops a run
// short of one; in a deterministic order a cycle may, which the cycle columns give: its start
// and period within the steps made); a stable matching has its place, "only" exactly when the lattice (if counted) has
// one stable matching, no blocking pair and nobody single; the costs are there exactly when
// nobody is single, and are Gale–Shapley's where the place says it is the men-optimal
// matching.
TrialDynamics readDynamics(RowReader& read, std::size_t k, DynamicsKind kind, const ExperimentPlan& plan, int n,
                           const MatchingCosts& galeShapley, const std::optional<TrialLattice>& lattice)
{
    const auto at = [k, &plan](DynamicsColumn column) { return dynamicsColumn(k, column, deterministic(plan)); };
    TrialDynamics d;
    d.kind = kind;
    d.deterministic = deterministic(plan);
    d.stable = read.flag(at(DynamicsColumn::Stable));
    const std::string since = ", since " + read.name(at(DynamicsColumn::Stable)) + " is " + flag(d.stable);
    const bool cycles = d.deterministic && read.flag(at(DynamicsColumn::Cycles));
    if (cycles && d.stable)
        read.complain(at(DynamicsColumn::Cycles), "0" + since);
    d.steps = d.stable || cycles
                  ? read.whole<long long>(at(DynamicsColumn::Steps), 0, plan.maxSteps, "the step limit")
                  : read.whole<long long>(at(DynamicsColumn::Steps), plan.maxSteps, plan.maxSteps, "the step limit" + since);
    if (d.deterministic) {
        const std::string when = cycles ? "since " + read.name(at(DynamicsColumn::Cycles)) + " is 1"
                                        : "since " + read.name(at(DynamicsColumn::Cycles)) + " is 0";
        // The cycle was seen within the steps made: its start and one period fit in them.
        const std::optional<long long> start = read.maybeWhole<long long>(at(DynamicsColumn::CycleStart), cycles, 0,
                                                                          std::max(d.steps - 1, 0LL), when);
        const std::optional<long long> period = read.maybeWhole<long long>(at(DynamicsColumn::CyclePeriod), cycles, 1,
                                                                           std::max(d.steps - start.value_or(0), 1LL), when);
        if (start && period)
            d.cycle = DynamicsCycle{*start, *period};
    }
    const std::string_view place = read.text(at(DynamicsColumn::Place));
    d.place = StablePlace::NotStable;
    for (const StablePlace stable : StablePlaces) {
        if (place == placeName(stable))
            d.place = stable;
    }
    if ((d.place == StablePlace::NotStable) == d.stable || (!d.stable && place != placeName(StablePlace::NotStable)))
        read.complain(at(DynamicsColumn::Place), d.stable ? "only, men-optimal, women-optimal or other" + since
                                                          : quotedText(placeName(StablePlace::NotStable)) + since);
    // A count stopped at a cap of 1 does not tell one stable matching from many.
    const bool one = lattice && lattice->complete && lattice->stableMatchings == 1;
    if (d.stable && lattice && one != (d.place == StablePlace::Only))
        read.complain(at(DynamicsColumn::Place), one ? std::string("only, since stable_matchings is 1")
                                                     : "men-optimal, women-optimal or other, since stable_matchings is "
                                                           + std::to_string(lattice->stableMatchings)
                                                           + (lattice->complete ? "" : " or more"));
    const int cells = n * n;
    d.blockingPairs = d.stable ? read.whole(at(DynamicsColumn::BlockingPairs), 0, 0, since.substr(2))
                               : read.whole(at(DynamicsColumn::BlockingPairs), 1, cells);
    // A random swap's move marries the two left behind to each other, so everyone stays married.
    d.singles = d.stable ? read.whole(at(DynamicsColumn::Singles), 0, 0, since.substr(2))
                : kind == DynamicsKind::RandomSwap
                    ? read.whole(at(DynamicsColumn::Singles), 0, 0, "a random swap leaves nobody single")
                    : read.whole(at(DynamicsColumn::Singles), 0, n);
    const bool perfect = d.singles == 0;
    const std::string when = perfect ? "since nobody is single" : "since someone is single";
    const bool menOptimal = d.place == StablePlace::MenOptimal || d.place == StablePlace::Only;
    const std::optional<int> men = menOptimal && perfect && !read.empty(at(DynamicsColumn::CostMen))
                                       ? read.whole(at(DynamicsColumn::CostMen), galeShapley.men, galeShapley.men,
                                                    "gs_men, since the place is " + std::string(place))
                                       : read.maybeWhole(at(DynamicsColumn::CostMen), perfect, n, cells, when);
    const std::optional<int> women = menOptimal && perfect && !read.empty(at(DynamicsColumn::CostWomen))
                                         ? read.whole(at(DynamicsColumn::CostWomen), galeShapley.women, galeShapley.women,
                                                      "gs_women, since the place is " + std::string(place))
                                         : read.maybeWhole(at(DynamicsColumn::CostWomen), perfect, n, cells, when);
    if (men && women)
        d.costs = SideCosts{*men, *women};
    return d;
}

} // namespace

Expected<TrialResult> readCsvRow(std::string_view row, const ExperimentPlan& plan, CsvLayout layout)
{
    RowReader read(row, layout, plan);
    const std::size_t width = columnCount(layout) + plan.dynamics.size() * dynamicsWidth(deterministic(plan));
    if (read.width() != width)
        return fail("expected " + std::to_string(width) + " columns, found " + std::to_string(read.width()));
    constexpr int most = std::numeric_limits<int>::max();
    TrialResult r;
    const Expected<std::vector<PreferenceModel>> model = readModels(read.text(Column::Model));
    if (!model || model->size() != 1)
        read.complain(Column::Model, "one model");
    else
        r.model = model->front();
    if (layout == CsvLayout::Current && !read.problem() && read.text(Column::ModelParameter) != parameterText(r.model))
        read.complain(Column::ModelParameter,
                      quotedText(parameterText(r.model)) + ", the parameter of the model " + modelLabel(r.model));
    r.n = read.whole(Column::N, 1, MaxHeadlessPeople);
    const int n = r.n;
    const int cells = n * n;
    r.trial = read.whole(Column::Trial, 0, most);
    r.seed = read.whole<std::uint64_t>(Column::Seed, 0, std::numeric_limits<std::uint64_t>::max());
    r.swapCount = read.whole(Column::Swaps, 0, plan.maxSwaps, "the swap limit");
    r.steps = read.whole<std::int64_t>(Column::Steps, 0, std::numeric_limits<std::int64_t>::max());
    r.limitReached = read.flag(Column::LimitReached);
    if (const bool atLimit = r.swapCount == plan.maxSwaps; !read.problem() && r.limitReached != atLimit)
        read.complain(Column::LimitReached, atLimit ? "1, since swaps is at the limit" : "0, since swaps is below the limit");
    const bool cycles = read.flag(Column::Cycles);
    const std::string whenCycles = cycles ? "since cycles is 1" : "since cycles is 0";
    const std::optional<int> start = read.maybeWhole(Column::CycleStart, cycles, 0, most, whenCycles);
    const std::optional<int> period = read.maybeWhole(Column::CyclePeriod, cycles, 1, most, whenCycles);
    if (start && period)
        r.cycle = TrialCycle{*start, *period};
    r.blockingPairs = read.whole(Column::BlockingPairs, 0, cells);
    r.sameAsGaleShapley = read.flag(Column::SameAsGs);
    if (!read.problem() && r.sameAsGaleShapley && r.blockingPairs != 0)
        read.complain(Column::SameAsGs, "0, since the swap method's matching has blocking pairs");
    r.galeShapleyCount = read.whole(Column::GsCount, n, cells);
    r.galeShapleyProposals = read.whole(Column::GsProposals, r.galeShapleyCount, cells, "gs_count to n^2");
    r.swapCosts = read.costs(CostColumns[0], n);
    r.galeShapleyCosts = read.costs(CostColumns[1], n);
    const std::string whenLattice = plan.lattice ? "since the experiment has --lattice" : "since the experiment has no --lattice";
    const TrialOptions options = plan.trialOptions();
    const std::optional<std::size_t> stable = read.maybeWhole<std::size_t>(Column::StableMatchings, plan.lattice, 1,
                                                                           options.latticeCap, whenLattice);
    const std::optional<int> complete = read.maybeWhole(Column::StableComplete, plan.lattice, 0, 1, whenLattice);
    const std::optional<int> optimum = read.maybeWhole(Column::OptimumEgalitarian, plan.lattice, 2 * n, 2 * cells, whenLattice);
    if (stable && complete && optimum) {
        r.lattice = TrialLattice{*stable, *complete == 1, *optimum, std::nullopt};
        if (!read.problem() && *complete == 0 && *stable != options.latticeCap)
            read.complain(Column::StableComplete,
                          "1, since the count stopped below the cap of " + std::to_string(options.latticeCap));
    }
    if (layout == CsvLayout::Current)
        readOptima(read, r, plan.lattice, whenLattice);
    for (std::size_t k = 0; k < plan.dynamics.size(); ++k)
        r.dynamics.push_back(readDynamics(read, k, plan.dynamics[k], plan, n, r.galeShapleyCosts, r.lattice));
    r.seconds = read.seconds(Column::Seconds);
    if (read.problem())
        return std::unexpected(*read.problem());
    if (Expected<void> agrees = checkRowAgreement(r, plan); !agrees)
        return std::unexpected(agrees.error());
    return r;
}

} // namespace stablematch
