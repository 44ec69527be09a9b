#pragma once

#include "cli/output_files.h"
#include "datafile/safe_file.h"
#include "engine/problem.h"
#include "experiment/summary.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace stablematch {

class ExperimentPlotter;

// What an experiment, a resumed experiment and a merge are asked to write.
struct OutputRequest {
    std::string csv;                            // empty: no CSV
    std::string csvOption = "--csv";            // how the command line named it, for messages
    std::string plot;                           // empty: no plot
    const ExperimentPlotter* plotter = nullptr; // null: --plot is refused
    std::string summaryJson;                    // empty: no JSON summary
    std::vector<NamedFile> inputs;              // files the command reads, which no output may be
    SafeFile::IfCommitFails ifCommitFails = SafeFile::IfCommitFails::Remove;
};

// The files being written; rows go to csv as they are made.
struct ExperimentOutput {
    std::optional<SafeFile> csv;
    std::string plot;
    const ExperimentPlotter* plotter = nullptr;
    std::string summaryJson;
    std::string command; // the experiment's line, which the JSON summary names
};

// Checks all that can be checked before any work (the plot's type and name, each output's
// folder, no two files the same: see checkOutputFiles), then opens the CSV through the safe
// writer with firstLines (the experiment line and the header) written. A CSV that another
// live run is writing is refused, so that two runs never race for one file (nor --resume
// takes a live run's rows). The JSON summary names the command in firstLines' first line.
[[nodiscard]] Expected<ExperimentOutput> openExperimentOutput(const OutputRequest& request, const std::string& firstLines);

// The one way a command ends its output: the CSV takes its name, the plot is drawn and the
// JSON summary written (or err is told why there is none), then the summary and its 95%
// intervals go to out. The files come first, so that a
// reader of out that has gone away never costs them. Returns 0, or 1 when a file could not
// be written (said on err).
[[nodiscard]] int finishExperimentOutput(ExperimentOutput& output, const std::vector<SizeSummary>& summaries, std::ostream& out,
                                         std::ostream& err);

} // namespace stablematch
