#pragma once

#include "datafile/safe_file.h"
#include "engine/problem.h"
#include "experiment/experiment.h"
#include "experiment/summary.h"

#include <cstddef>
#include <string>

namespace stablematch {

// --resume: copies the rows an earlier run of the same plan left in path into csv (which
// already holds the experiment line and the header) and adds them to statistics. Returns
// how many there were: 0 when path does not exist yet. Refuses a file of another experiment
// or shard, or one whose rows are not this plan's first instances in order.
[[nodiscard]] Expected<std::size_t> carryOverRows(const std::string& path, const ExperimentPlan& plan, SafeFile& csv,
                                                  ExperimentStatistics& statistics);

} // namespace stablematch
