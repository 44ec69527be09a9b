#pragma once

#include "experiment/experiment_plotter.h"

namespace stablematch {

// The experiment plot, drawn with Qt Charts without a display: the mean swap counts of both
// methods against n, with the share of instances on which the swap method ends unstable on
// a second axis, as PNG or SVG by the path's extension.
class QtExperimentPlotter final : public ExperimentPlotter {
public:
    [[nodiscard]] Expected<void> checkPath(const std::string& path) const override;
    [[nodiscard]] Expected<void> write(const std::vector<SizeSummary>& summaries, const std::string& path) const override;
};

} // namespace stablematch
