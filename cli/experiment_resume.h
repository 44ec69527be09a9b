#pragma once

#include "datafile/safe_file.h"
#include "engine/problem.h"
#include "experiment/csv.h"
#include "experiment/experiment.h"
#include "experiment/summary.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace stablematch {

// What --resume found to go on from.
struct CarriedRows {
    std::size_t count = 0;
    std::string takenFrom;      // the file the rows came from: path, or a leftover temporary file
    bool cutRowLeftOut = false; // path ended with a row cut short, which is run again
    // Temporary files that runs of this experiment killed outright left beside path, with or
    // without rows; once the new CSV has taken its name, their rows are safe in it and they
    // are to be removed.
    std::vector<std::filesystem::path> leftovers;
};

// The layout of the CSV at path that --resume goes on from: the file's own when it is an
// experiment's CSV, otherwise the current one (and carryOverRows says what is wrong).
[[nodiscard]] CsvLayout resumedLayout(const std::string& path);

// --resume: copies the rows an earlier run of the same plan left into csv (which already
// holds the experiment line and the header of layout) and adds them to statistics. The rows come from
// path, or from a hidden temporary file beside it (".NAME.tmpXXXXXX", what a run killed
// outright leaves) of the same experiment when that holds more whole rows; a cut last row of
// such a file, or of path (a copy cut short), is left out, and a file a live run still
// writes (see isBeingWritten) is never taken. Returns no rows when there is nothing yet. Refuses a path of
// another experiment or shard, or one whose rows are not this plan's first instances in
// order; leftovers of other experiments or another layout are ignored.
[[nodiscard]] Expected<CarriedRows> carryOverRows(const std::string& path, const ExperimentPlan& plan, CsvLayout layout,
                                                  SafeFile& csv, ExperimentStatistics& statistics);

} // namespace stablematch
