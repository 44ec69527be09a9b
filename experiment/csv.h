#pragma once

#include "engine/problem.h"
#include "experiment/experiment.h"
#include "experiment/trial.h"

#include <string>
#include <string_view>

namespace stablematch {

// The CSV file of an experiment: a first line naming the experiment, a header naming the
// columns, then one row per instance in plan order. Each ends with a line feed, so that a
// row is written whole or not at all.

// The first line: '#' and the command line that runs the same experiment, with --shard when
// the plan is one part of several. Everything that decides the rows is in it (not --jobs or
// --every-swap, which change nothing in them), so that shards and a resumed file can be
// checked against it. Tools that read CSV skip it as a comment (pandas: comment='#').
[[nodiscard]] std::string experimentLine(const ExperimentPlan& plan);
// What experimentLine begins with.
inline constexpr std::string_view ExperimentLineStart = "# stablematch-cli experiment";

[[nodiscard]] std::string csvHeader();
[[nodiscard]] std::string csvRow(const TrialResult& result);

// A row as csvRow writes it, without its line feed, read back; the problem names the column
// and the value.
[[nodiscard]] Expected<TrialResult> readCsvRow(std::string_view row);

} // namespace stablematch
