#pragma once

#include "engine/problem.h"
#include "experiment/experiment.h"
#include "experiment/trial.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace stablematch {

// The CSV file of an experiment: a first line naming the experiment, a header naming the
// columns, then one row per instance in plan order. Each ends with a line feed, so that a
// row is written whole or not at all.

// The first line: '#' and the command line that runs the same experiment, with --shard when
// the plan is one part of several. Everything that decides the rows is in it (not --jobs or
// --every-swap, which change nothing in them), so that shards and a resumed file can be
// checked against it. --cap is written with --lattice, and --start and --order with --dynamics,
// when they are not the defaults. Tools that read CSV skip it as a comment (pandas: comment='#').
[[nodiscard]] std::string experimentLine(const ExperimentPlan& plan);
// What experimentLine begins with.
inline constexpr std::string_view ExperimentLineStart = "# stablematch-cli experiment";

// The plan a first line names (without its line feed), read with the command line's rules;
// jobs and everySwap keep their defaults. Only a line exactly as experimentLine writes it is
// taken; the problem says why not, for "its first line, '...', " to precede it.
[[nodiscard]] Expected<ExperimentPlan> readExperimentLine(std::string_view line);

// The columns of a file. Files written before model_parameter and the stable optima's
// columns (wo_*, optimum_regret, optimum_sex_equality, rotations, nearest_stable_distance)
// existed have the first layout; they are read and resumed in it, and merged in it or, beside
// parts of the current layout, in that one (see rewritesWhole).
enum class CsvLayout { First, Current };

// Whether rows read in layout `from` for plan are written in layout `to` with no figure left
// out and none made up: always in their own layout; from the first layout to the current one
// only without --lattice, where the newer columns hold model_parameter (made from the model)
// and the optima's (empty without --lattice); never from the current layout to the first,
// which would drop its newer columns.
[[nodiscard]] bool rewritesWhole(CsvLayout from, CsvLayout to, const ExperimentPlan& plan);

[[nodiscard]] std::string csvHeader(CsvLayout layout = CsvLayout::Current);
// The header of the plan's rows: with --dynamics each dynamics adds seven columns, named
// after it, before the last column, seconds: NAME_steps, NAME_stable (1 when it reached a
// stable matching within --max-steps), NAME_place (only, men-optimal, women-optimal, other,
// or "not stable"), NAME_blocking_pairs and NAME_singles (of its final matching),
// NAME_cost_men and NAME_cost_women (rank sums, empty when someone is single); with --order
// lowest, where a run can cycle, three more: NAME_cycles (1 when a matching came back, which ends
// the run neither stable nor cut by the limit), NAME_cycle_start and NAME_cycle_period (the
// step whose matching comes back and the steps until it does; empty without a cycle).
[[nodiscard]] std::string csvHeader(const ExperimentPlan& plan, CsvLayout layout = CsvLayout::Current);
// A decimal number as a column writes it: with `decimals` decimals, or (below 0) in the
// fewest digits that read back as the same double ("0.25").
struct Decimal {
    double value = 0;
    int decimals = -1;
    friend bool operator==(const Decimal&, const Decimal&) = default;
};

// The typed value of one column of a result: nothing (the column does not apply, an empty
// field), a whole number (counts, flags as 0 or 1), the seed, a decimal number or a text.
using FieldValue = std::variant<std::monostate, long long, std::uint64_t, Decimal, std::string>;

struct ResultField {
    std::string name; // the column's name, as the header gives it
    FieldValue value;
};

// The columns of a result's row in the given layout, in order, each with its name and typed
// value: the one list that csvRow joins and the Python module turns into a dict. The names
// are csvHeader's for a plan with the result's dynamics.
[[nodiscard]] std::vector<ResultField> resultFields(const TrialResult& result, CsvLayout layout = CsvLayout::Current);

// A field's text in a row: "" for nothing, the number in decimal digits, the text as it is.
[[nodiscard]] std::string fieldText(const FieldValue& value);

// A row in the given layout (resultFields joined by commas): the columns it does not have are
// left out; the result's dynamics add their columns before the seconds.
[[nodiscard]] std::string csvRow(const TrialResult& result, CsvLayout layout = CsvLayout::Current);

// A row as csvRow writes it for plan in layout, without its line feed, read back. Every
// column is checked against its domain: model_parameter the model's, flags 0 or 1, counts
// within what an instance of that size can give, swaps within the plan's limit and
// limit_reached agreeing with them, the cycle columns given exactly when cycles is 1, the
// lattice columns exactly when the plan has --lattice (stable_matchings up to its --cap),
// costs consistent with each other, a finite time that is not negative; each dynamics'
// columns as readDynamics in csv_row_reader.cpp says (steps within --max-steps, place agreeing with
// stable and the lattice, costs exactly when nobody is single); then the columns against
// each other (checkRowAgreement). A row of the first layout has no TrialLattice::optima.
// The problem names the column and quotes the value: "column swaps: expected a whole number
// from 0 to 100 (the swap limit), found '-7'", or the columns that disagree and why.
[[nodiscard]] Expected<TrialResult> readCsvRow(std::string_view row, const ExperimentPlan& plan,
                                               CsvLayout layout = CsvLayout::Current);

// The longest first line and row a reader takes: far beyond what experimentLine and csvRow
// write, so that junk is refused after a bounded read.
inline constexpr std::size_t MaxExperimentLineLength = std::size_t{1} << 20;
inline constexpr std::size_t MaxCsvRowLength = 4096;

} // namespace stablematch
