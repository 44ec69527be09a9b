#include "experiment/csv.h"

#include "experiment/plan_options.h"
#include "experiment/row_agreement.h"
#include "text/number_text.h"
#include "text/quoted_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

namespace stablematch {

namespace {

// The columns in the order they are written; every reader and writer goes by these names.
enum class Column : std::size_t {
    Model,
    ModelParameter,
    N,
    Trial,
    Seed,
    Swaps,
    Steps,
    LimitReached,
    Cycles,
    CycleStart,
    CyclePeriod,
    BlockingPairs,
    SameAsGs,
    GsCount,
    GsProposals,
    SwapMen,
    SwapWomen,
    SwapEgalitarian,
    SwapSexEquality,
    SwapRegret,
    GsMen,
    GsWomen,
    GsEgalitarian,
    GsSexEquality,
    GsRegret,
    StableMatchings,
    StableComplete,
    OptimumEgalitarian,
    WoMen,
    WoWomen,
    WoEgalitarian,
    WoSexEquality,
    WoRegret,
    OptimumRegret,
    OptimumSexEquality,
    Rotations,
    NearestStableDistance,
    Seconds,
    Count
};

constexpr std::array<const char*, static_cast<std::size_t>(Column::Count)> ColumnNames{"model",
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

// The columns that files of the first layout do not have.
constexpr bool isNewerColumn(std::size_t column)
{
    return column == static_cast<std::size_t>(Column::ModelParameter)
           || (column >= static_cast<std::size_t>(Column::WoMen)
               && column <= static_cast<std::size_t>(Column::NearestStableDistance));
}

constexpr bool inLayout(std::size_t column, CsvLayout layout) { return layout == CsvLayout::Current || !isNewerColumn(column); }

constexpr std::size_t columnCount(CsvLayout layout)
{
    std::size_t count = 0;
    for (std::size_t column = 0; column < ColumnNames.size(); ++column)
        count += inLayout(column, layout) ? 1u : 0u;
    return count;
}

// The first column of each matching's five costs.
constexpr std::array CostColumns{Column::SwapMen, Column::GsMen, Column::WoMen};

// The columns of each dynamics of --dynamics, after its name and '_' ("random-swap_steps"),
// between the fixed columns and the seconds, so that the seconds stay last. The last three are
// there only in a deterministic order (--order lowest), where a run can cycle; files of a random
// order keep the seven columns they always had. The reader keeps them after Column::Count: the
// k-th dynamics' column c at Count + w k + c, w the columns per dynamics.
enum class DynamicsColumn : std::size_t {
    Steps,
    Stable,
    Place,
    BlockingPairs,
    Singles,
    CostMen,
    CostWomen,
    Cycles,
    CycleStart,
    CyclePeriod,
    Count
};
constexpr std::array<const char*, static_cast<std::size_t>(DynamicsColumn::Count)> DynamicsColumnNames{
    "steps", "stable", "place", "blocking_pairs", "singles", "cost_men", "cost_women", "cycles", "cycle_start", "cycle_period"};
constexpr std::size_t RandomOrderColumns = static_cast<std::size_t>(DynamicsColumn::Cycles);

// The columns per dynamics of a plan or a run: all of them in a deterministic order.
constexpr std::size_t dynamicsWidth(bool deterministic)
{
    return deterministic ? DynamicsColumnNames.size() : RandomOrderColumns;
}
bool deterministic(const ExperimentPlan& plan) { return plan.dynamicsPlan.order != DynamicsOrder::Random; }
constexpr std::array StablePlaces{StablePlace::Only, StablePlace::MenOptimal, StablePlace::WomenOptimal, StablePlace::Other};

// A time no instance takes (about 30 years): beyond it a figure is junk, and sums of many
// such figures stay finite.
constexpr double LongestSeconds = 1e9;

constexpr std::size_t index(Column column) { return static_cast<std::size_t>(column); }
constexpr Column offset(Column column, std::size_t by) { return static_cast<Column>(index(column) + by); }
Column dynamicsColumn(std::size_t k, DynamicsColumn column, bool deterministic)
{
    return offset(Column::Count, k * dynamicsWidth(deterministic) + static_cast<std::size_t>(column));
}

// The names of the dynamics' columns of a plan, in order.
std::vector<std::string> dynamicsColumnNames(const ExperimentPlan& plan)
{
    std::vector<std::string> names;
    for (const DynamicsKind kind : plan.dynamics) {
        for (std::size_t column = 0; column < dynamicsWidth(deterministic(plan)); ++column)
            names.push_back(dynamicsName(kind) + "_" + DynamicsColumnNames[column]);
    }
    return names;
}

std::string flag(bool value) { return value ? "1" : "0"; }

// The text after "kind:" in a model's label, "" for the uniform model.
std::string parameterText(const PreferenceModel& model)
{
    const std::string label = modelLabel(model);
    const std::size_t colon = label.find(':');
    return colon == std::string::npos ? std::string() : label.substr(colon + 1);
}

// The model's parameter as model_parameter holds it: nothing for the uniform model, the
// dimension as a whole number, a probability or dispersion in the digits --model gives it.
FieldValue parameterValue(const PreferenceModel& model)
{
    switch (model.kind) {
    case ModelKind::Uniform:
        return {};
    case ModelKind::Euclidean:
        return static_cast<long long>(model.parameter);
    case ModelKind::Mallows:
    case ModelKind::MasterList:
        break;
    }
    return Decimal{model.parameter};
}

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

std::string experimentLine(const ExperimentPlan& plan)
{
    std::string line(ExperimentLineStart);
    line += " --model " + modelsText(plan.models) + " --sizes " + sizesText(plan.sizes) + " --trials "
            + std::to_string(plan.trials) + " --max-swaps " + std::to_string(plan.maxSwaps) + " --seed "
            + std::to_string(plan.seed);
    if (plan.lattice)
        line += " " + std::string(PlanLatticeFlag);
    // Only a cap that differs from the default is written, so that the lines of files made
    // before --cap existed still name their experiment exactly.
    if (plan.lattice && plan.cap != DefaultCap)
        line += " --cap " + std::to_string(plan.cap);
    if (!plan.dynamics.empty()) {
        line += " --dynamics " + dynamicsText(plan.dynamics) + " --max-steps " + std::to_string(plan.maxSteps);
        // Only a start and an order that differ from the defaults are written, so that the lines
        // of files made before --start and --order existed still name their experiment exactly.
        if (plan.dynamicsPlan.start != DynamicsStartKind::Greedy)
            line += " --start " + startName(plan.dynamicsPlan.start);
        if (plan.dynamicsPlan.order != DynamicsOrder::Random)
            line += " --order " + orderText(plan.dynamicsPlan.order, {});
    }
    if (plan.shard.count > 1)
        line += " --shard " + std::to_string(plan.shard.index) + '/' + std::to_string(plan.shard.count);
    return line + '\n';
}

Expected<ExperimentPlan> readExperimentLine(std::string_view line)
{
    const std::string unknown = "it does not name an experiment as this stablematch-cli writes it";
    if (!line.starts_with(ExperimentLineStart) || line.size() >= MaxExperimentLineLength)
        return fail(unknown);
    std::vector<std::string_view> words;
    for (std::string_view rest = line.substr(ExperimentLineStart.size()); !rest.empty();) {
        const std::size_t space = rest.find(' ');
        if (space != 0)
            words.push_back(rest.substr(0, space));
        rest = space == std::string_view::npos ? std::string_view{} : rest.substr(space + 1);
    }
    ExperimentPlan plan;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const bool takesValue = std::find(PlanValueOptions.begin(), PlanValueOptions.end(), words[i]) != PlanValueOptions.end();
        if (!takesValue && words[i] != PlanLatticeFlag)
            return fail(unknown + ": " + quotedText(words[i]) + " is not an option of the experiment");
        if (takesValue && i + 1 == words.size())
            return fail(unknown + ": " + std::string(words[i]) + " has no value");
        const std::string_view name = words[i];
        const std::string_view value = takesValue ? words[++i] : std::string_view{};
        if (Expected<void> read = readPlanOption(plan, name, value); !read) {
            std::string why = read.error().message;
            if (why.ends_with('.'))
                why.pop_back();
            return fail(unknown + ": " + why);
        }
    }
    if (experimentLine(plan) != std::string(line) + '\n')
        return fail(unknown);
    return plan;
}

bool rewritesWhole(CsvLayout from, CsvLayout to, const ExperimentPlan& plan)
{
    return from == to || (from == CsvLayout::First && !plan.lattice);
}

std::string csvHeader(CsvLayout layout) { return csvHeader(ExperimentPlan{}, layout); }

std::string csvHeader(const ExperimentPlan& plan, CsvLayout layout)
{
    std::string header;
    for (std::size_t column = 0; column + 1 < ColumnNames.size(); ++column)
        if (inLayout(column, layout))
            header += std::string(header.empty() ? "" : ",") + ColumnNames[column];
    for (const std::string& column : dynamicsColumnNames(plan))
        header += "," + column;
    return header + "," + ColumnNames.back() + '\n';
}

std::vector<ResultField> resultFields(const TrialResult& r, CsvLayout layout)
{
    std::array<FieldValue, ColumnNames.size()> values{};
    const auto put = [&values](Column column, FieldValue value) { values[index(column)] = std::move(value); };
    const auto whole = [](auto number) { return FieldValue(static_cast<long long>(number)); };
    const auto flagged = [](bool value) { return FieldValue(value ? 1LL : 0LL); };
    const auto putCosts = [&](Column first, const MatchingCosts& costs) {
        const std::array figures{costs.men, costs.women, costs.egalitarian, costs.sexEquality, costs.regret};
        for (std::size_t i = 0; i < figures.size(); ++i)
            put(offset(first, i), whole(figures[i]));
    };
    put(Column::Model, modelLabel(r.model));
    put(Column::ModelParameter, parameterValue(r.model));
    put(Column::N, whole(r.n));
    put(Column::Trial, whole(r.trial));
    put(Column::Seed, r.seed);
    put(Column::Swaps, whole(r.swapCount));
    put(Column::Steps, whole(r.steps));
    put(Column::LimitReached, flagged(r.limitReached));
    put(Column::Cycles, flagged(r.cycle.has_value()));
    if (r.cycle) {
        put(Column::CycleStart, whole(r.cycle->start));
        put(Column::CyclePeriod, whole(r.cycle->period));
    }
    put(Column::BlockingPairs, whole(r.blockingPairs));
    put(Column::SameAsGs, flagged(r.sameAsGaleShapley));
    put(Column::GsCount, whole(r.galeShapleyCount));
    put(Column::GsProposals, whole(r.galeShapleyProposals));
    putCosts(CostColumns[0], r.swapCosts);
    putCosts(CostColumns[1], r.galeShapleyCosts);
    if (r.lattice) {
        put(Column::StableMatchings, whole(r.lattice->stableMatchings));
        put(Column::StableComplete, flagged(r.lattice->complete));
        put(Column::OptimumEgalitarian, whole(r.lattice->optimumEgalitarian));
        if (const std::optional<TrialOptima>& optima = r.lattice->optima) {
            putCosts(CostColumns[2], optima->womenOptimalCosts);
            put(Column::OptimumRegret, whole(optima->optimumRegret));
            put(Column::OptimumSexEquality, whole(optima->optimumSexEquality));
            put(Column::Rotations, whole(optima->rotations));
            put(Column::NearestStableDistance, whole(optima->nearestStableDistance));
        }
    }
    put(Column::Seconds, Decimal{r.seconds, 6});
    std::vector<ResultField> fields;
    for (std::size_t column = 0; column + 1 < ColumnNames.size(); ++column)
        if (inLayout(column, layout))
            fields.push_back({ColumnNames[column], values[column]});
    for (const TrialDynamics& d : r.dynamics) {
        const std::string name = dynamicsName(d.kind) + "_";
        const auto cost = [&d](int SideCosts::*side) {
            return d.costs ? FieldValue(static_cast<long long>((*d.costs).*side)) : FieldValue();
        };
        const auto cycle = [&d](long long DynamicsCycle::*figure) {
            return d.cycle ? FieldValue((*d.cycle).*figure) : FieldValue();
        };
        const std::array<FieldValue, DynamicsColumnNames.size()> dynamicsValues{whole(d.steps),
                                                                                flagged(d.stable),
                                                                                placeName(d.place),
                                                                                whole(d.blockingPairs),
                                                                                whole(d.singles),
                                                                                cost(&SideCosts::men),
                                                                                cost(&SideCosts::women),
                                                                                flagged(d.cycle.has_value()),
                                                                                cycle(&DynamicsCycle::start),
                                                                                cycle(&DynamicsCycle::period)};
        for (std::size_t column = 0; column < dynamicsWidth(d.deterministic); ++column)
            fields.push_back({name + DynamicsColumnNames[column], dynamicsValues[column]});
    }
    fields.push_back({ColumnNames.back(), values.back()});
    return fields;
}

std::string fieldText(const FieldValue& value)
{
    struct Text {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(long long number) const { return std::to_string(number); }
        std::string operator()(std::uint64_t number) const { return std::to_string(number); }
        std::string operator()(const Decimal& number) const
        {
            char text[64];
            if (number.decimals >= 0) {
                std::snprintf(text, sizeof text, "%.*f", number.decimals, number.value);
                return text;
            }
            const auto result = std::to_chars(text, text + sizeof text, number.value);
            return {text, result.ptr};
        }
        std::string operator()(const std::string& text) const { return text; }
    };
    return std::visit(Text{}, value);
}

std::string csvRow(const TrialResult& r, CsvLayout layout)
{
    std::string row;
    for (const ResultField& field : resultFields(r, layout))
        row += (row.empty() ? "" : ",") + fieldText(field.value);
    return row + '\n';
}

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
    if (!read.problem() && r.limitReached != (r.swapCount == plan.maxSwaps))
        read.complain(Column::LimitReached, flag(r.swapCount == plan.maxSwaps) + ", since swaps is "
                                                + (r.limitReached ? "below" : "at") + " the limit");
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
