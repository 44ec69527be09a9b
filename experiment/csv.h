#pragma once

#include "experiment/trial.h"

#include <string>

namespace stablematch {

// The CSV file of an experiment: a header naming the columns, then one row per instance.
// Each ends with a line feed, so that a row is written whole or not at all.
[[nodiscard]] std::string csvHeader();
[[nodiscard]] std::string csvRow(const TrialResult& result);

} // namespace stablematch
