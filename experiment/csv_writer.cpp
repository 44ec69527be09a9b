/*
 * Turns trial results into CSV text in the column order that readCsvRow expects: the fixed columns
 * of the layout except the time, then each dynamics' columns, then the time in seconds last.
 * csvHeader writes the names in that order. resultFields pairs each name with a typed value,
 * fieldText renders one value, and csvRow joins the texts with commas and ends the row with a line
 * feed. A figure that is absent, such as the cycle columns of a run that did not cycle or the
 * optima without a lattice, becomes an empty field.
 */
#include "experiment/csv.h"

#include "experiment/csv_columns.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <vector>

namespace stablematch {

using namespace csv;

// Gives the header of a default-constructed plan in the given layout.
std::string csvHeader(CsvLayout layout) { return csvHeader(ExperimentPlan{}, layout); }

std::string csvHeader(const ExperimentPlan& plan, CsvLayout layout)
{
    std::string header;
    // The loop stops before the last name, the seconds column, so that it can come after the
    // dynamics columns, where the reader looks for it.
    for (std::size_t column = 0; column + 1 < ColumnNames.size(); ++column)
        if (inLayout(column, layout))
            header += std::string(header.empty() ? "" : ",") + ColumnNames[column];
    for (const std::string& column : dynamicsColumnNames(plan))
        header += "," + column;
    return header + "," + ColumnNames.back() + '\n';
}

std::vector<ResultField> resultFields(const TrialResult& r, CsvLayout layout)
{
    // Indexed by column; a column nobody puts stays FieldValue(), the same value cost and cycle
    // below use for an absent figure.
    std::array<FieldValue, ColumnNames.size()> values{};
    const auto put = [&values](Column column, FieldValue value) { values[index(column)] = std::move(value); };
    // Each whole number is widened to long long. The seed is put as it is, since a 64-bit unsigned
    // seed can exceed what long long holds.
    const auto whole = [](auto number) { return FieldValue(static_cast<long long>(number)); };
    const auto flagged = [](bool value) { return FieldValue(value ? 1LL : 0LL); };
    const auto putCosts = [&](Column first, const MatchingCosts& costs) {
        // The order men, women, egalitarian, sexEquality, regret matches the offsets 0 to 4 that
        // the reader's costs checks from the same first column.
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
    // Six decimals: 0.0123456 seconds is written as "0.012346".
    put(Column::Seconds, Decimal{r.seconds, 6});
    std::vector<ResultField> fields;
    for (std::size_t column = 0; column + 1 < ColumnNames.size(); ++column)
        if (inLayout(column, layout))
            fields.push_back({ColumnNames[column], values[column]});
    for (const TrialDynamics& d : r.dynamics) {
        // Each dynamics' columns are prefixed by its kind's name and an underscore.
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
        // dynamicsWidth decides how many of the ten values are written. The cycle columns come
        // last, so a narrower width leaves them out.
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
            // A negative count of decimals means the shortest text that to_chars gives for the
            // value.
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

} // namespace stablematch
