#pragma once

#include "engine/problem.h"
#include "experiment/experiment.h"

#include <string>
#include <vector>

namespace stablematch {

// What `stablematch-cli experiment` was asked to do.
struct ExperimentOptions {
    ExperimentPlan plan;
    std::string csv;  // empty: no CSV file
    std::string plot; // empty: no plot
    bool help = false;
};

// Reads the experiment command's options (args exclude the word "experiment"); the problem
// names the option and what it accepts.
[[nodiscard]] Expected<ExperimentOptions> readExperimentOptions(const std::vector<std::string>& args);

// The experiment command's --help text.
[[nodiscard]] const char* experimentUsage();

} // namespace stablematch
