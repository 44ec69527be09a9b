#pragma once

// The columns of the experiment's CSV, shared by its writer (csv_writer.cpp) and its reader
// (csv_row_reader.cpp): their order and names, which of them each layout has, and the columns
// of each dynamics.
#include "experiment/csv.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace stablematch::csv {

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

inline constexpr std::array<const char*, static_cast<std::size_t>(Column::Count)> ColumnNames{"model",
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
inline constexpr std::array CostColumns{Column::SwapMen, Column::GsMen, Column::WoMen};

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
inline constexpr std::array<const char*, static_cast<std::size_t>(DynamicsColumn::Count)> DynamicsColumnNames{
    "steps", "stable", "place", "blocking_pairs", "singles", "cost_men", "cost_women", "cycles", "cycle_start", "cycle_period"};
inline constexpr std::size_t RandomOrderColumns = static_cast<std::size_t>(DynamicsColumn::Cycles);

// The columns per dynamics of a plan or a run: all of them in a deterministic order.
constexpr std::size_t dynamicsWidth(bool deterministic)
{
    return deterministic ? DynamicsColumnNames.size() : RandomOrderColumns;
}

// Whether the plan's dynamics run in a deterministic order, with the columns of their cycles.
[[nodiscard]] bool deterministic(const ExperimentPlan& plan);

constexpr std::size_t index(Column column) { return static_cast<std::size_t>(column); }
constexpr Column offset(Column column, std::size_t by) { return static_cast<Column>(index(column) + by); }
// The k-th dynamics' column, after the fixed columns.
[[nodiscard]] Column dynamicsColumn(std::size_t k, DynamicsColumn column, bool deterministic);

// The names of the dynamics' columns of a plan, in order.
[[nodiscard]] std::vector<std::string> dynamicsColumnNames(const ExperimentPlan& plan);

// The text after "kind:" in a model's label, "" for the uniform model.
[[nodiscard]] std::string parameterText(const PreferenceModel& model);

// The model's parameter as model_parameter holds it: nothing for the uniform model, the
// dimension as a whole number, a probability or dispersion in the digits --model gives it.
[[nodiscard]] FieldValue parameterValue(const PreferenceModel& model);

} // namespace stablematch::csv
