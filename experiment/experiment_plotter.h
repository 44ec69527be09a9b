#pragma once

#include "engine/problem.h"
#include "experiment/summary.h"

#include <string>
#include <vector>

namespace stablematch {

// Draws an experiment's summaries into an image file. The console front end knows plots
// only through this; its main hands it the Qt Charts one, so that nothing below the front
// ends needs Qt.
class ExperimentPlotter {
public:
    virtual ~ExperimentPlotter() = default;
    // Why a plot cannot be written to path (its type, or what is in the way), checked before
    // an experiment starts; nothing when it can.
    [[nodiscard]] virtual Expected<void> checkPath(const std::string& path) const = 0;
    // Draws the summaries and writes them to path through the safe writer.
    [[nodiscard]] virtual Expected<void> write(const std::vector<SizeSummary>& summaries, const std::string& path) const = 0;
};

} // namespace stablematch
