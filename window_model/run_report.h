#pragma once

#include "datafile/instance_names.h"
#include "run/run_host.h"
#include "run/run_record.h"

#include <optional>
#include <string>

namespace stablematch {

// Whether a method's final matching is stable, as the window says it under "Final
// matchings:": "Our algorithm: stable", "GS algorithm: 1 blocking pair", "… 3 blocking pairs".
[[nodiscard]] std::string verdictText(CountLabel method, int blockingPairs);

// The lines a saved results file starts with, each ended by a line feed, then an empty line:
// the program and its version, n (the instance's), the limit, the data file or "random
// instance", both counts and both verdicts, as the record has them; a stopped run says so
// in place of Gale–Shapley's.
[[nodiscard]] std::string resultsHeader(const RunRecord& record);

// The section a saved results file adds after its header when the run's people have names:
// the names of each side, then each method's final matching by name, each line ended by a line
// feed, then an empty line. Nothing for a run without names, so that its file is as before.
[[nodiscard]] std::string resultsNames(const RunRecord& record, const PeopleNames& names);

} // namespace stablematch
