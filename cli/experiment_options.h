#pragma once

#include "engine/problem.h"
#include "experiment/experiment.h"

#include <string>
#include <vector>

namespace stablematch {

// What `stablematch-cli experiment` was asked to do.
struct ExperimentOptions {
    ExperimentPlan plan;
    std::string csv;         // empty: no CSV file
    bool resume = false;     // csv came from --resume: go on from the rows it holds
    std::string plot;        // empty: no plot
    std::string summaryJson; // empty: no JSON summary
    bool help = false;
};

// What `stablematch-cli experiment merge` was asked to do.
struct MergeOptions {
    std::vector<std::string> parts;
    std::string csv;
    std::string plot; // empty: no plot
    bool help = false;
};

// Read the experiment command's options (args exclude the word "experiment") and the merge
// command's (args exclude "experiment merge") with the one command-line reader; the problem
// names the option and what it accepts.
[[nodiscard]] Expected<ExperimentOptions> readExperimentOptions(const std::vector<std::string>& args);
[[nodiscard]] Expected<MergeOptions> readMergeOptions(const std::vector<std::string>& args);

// The --help texts, with the defaults the readers use.
[[nodiscard]] std::string experimentUsage();
[[nodiscard]] std::string mergeUsage();

} // namespace stablematch
