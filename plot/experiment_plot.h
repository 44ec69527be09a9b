#pragma once

#include "experiment/summary.h"

#include <string>
#include <vector>

namespace stablematch {

// Empty when path names a file type the plot can be written as (.png or .svg), otherwise why not.
[[nodiscard]] std::string checkPlotPath(const std::string& path);

// Draws the mean swap counts of both methods against n, with the share of instances on which
// the swap method ends unstable on a second axis, and writes it as PNG or SVG by the path's
// extension. Needs no display. Returns an empty string, or why the file could not be written.
[[nodiscard]] std::string writeExperimentPlot(const std::vector<SizeSummary>& summaries, const std::string& path);

} // namespace stablematch
