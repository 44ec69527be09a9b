#include "cli/experiment_command.h"

#include "cli/experiment_options.h"
#include "cli/progress_report.h"
#include "cli/stop_signals.h"
#include "datafile/safe_file.h"
#include "experiment/csv.h"
#include "experiment/experiment.h"
#include "experiment/experiment_plotter.h"
#include "experiment/summary.h"

#include <optional>
#include <ostream>

namespace stablematch {

namespace {

// The output files, checked before any instance runs so that a bad name costs nothing.
struct Outputs {
    std::optional<SafeFile> csv;
    std::string plot;
};

Expected<Outputs> prepareOutputs(const ExperimentOptions& options, const ExperimentPlotter* plotter)
{
    Outputs outputs;
    if (!options.plot.empty()) {
        if (plotter == nullptr)
            return fail("--plot is not available: this stablematch-cli was built without Qt Charts.");
        if (Expected<void> usable = plotter->checkPath(options.plot); !usable)
            return std::unexpected(usable.error());
        outputs.plot = options.plot;
    }
    if (!options.csv.empty()) {
        // The rows of a long run are worth keeping even when they cannot take the name.
        Expected<SafeFile> csv = SafeFile::open(options.csv, SafeFile::IfCommitFails::Keep);
        if (!csv)
            return std::unexpected(csv.error());
        if (Expected<void> header = csv->write(csvHeader()); !header)
            return std::unexpected(header.error());
        outputs.csv.emplace(std::move(*csv));
    }
    return outputs;
}

} // namespace

int runExperimentCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                         bool errIsTerminal, const ExperimentPlotter* plotter)
{
    const Expected<ExperimentOptions> options = readExperimentOptions(args);
    if (!options) {
        err << options.error().message << " See stablematch-cli experiment --help.\n";
        return 2;
    }
    if (options->help) {
        out << experimentUsage();
        return 0;
    }
    // From here until the files are finished, a signal asks for a clean stop.
    const StopSignals signals;
    Expected<Outputs> outputs = prepareOutputs(*options, plotter);
    if (!outputs) {
        err << outputs.error().message << '\n';
        return 1;
    }

    const ExperimentPlan& plan = options->plan;
    ProgressReport progress(err, errIsTerminal, plan.instanceCount());
    ExperimentStatistics statistics;
    std::optional<Problem> fileProblem;
    const auto takeResult = [&](const TrialResult& result) {
        statistics.add(result);
        if (!outputs->csv)
            return true;
        if (Expected<void> row = outputs->csv->write(csvRow(result)); !row) {
            fileProblem = row.error();
            return false;
        }
        return true;
    };
    const Expected<std::size_t> done =
        runExperiment(plan, StopSignals::requested(), takeResult, [&](std::size_t count) { progress.update(count); });
    const std::vector<SizeSummary> summaries = statistics.summaries();
    std::size_t finished = 0;
    for (const SizeSummary& summary : summaries)
        finished += summary.trials;
    progress.finish(finished);

    if (!done) {
        // Out of memory: nothing is written, and any earlier files stay as they were.
        err << done.error().message << " The files were not written.\n";
        return 1;
    }
    int status = 0;
    if (StopSignals::signalNumber() != 0) {
        err << "Stopped by " << StopSignals::signalName() << ": the figures below cover the " << finished
            << " instances finished.\n";
    }
    // The files come first: a reader of standard output that has gone away must not cost them.
    if (fileProblem) {
        err << fileProblem->message << '\n';
        status = 1;
    } else if (outputs->csv) {
        if (Expected<void> committed = outputs->csv->commit(); !committed) {
            err << committed.error().message << '\n';
            status = 1;
        }
    }
    if (!outputs->plot.empty() && !summaries.empty()) {
        if (Expected<void> plotted = plotter->write(summaries, outputs->plot); !plotted) {
            err << plotted.error().message << '\n';
            status = 1;
        }
    }
    printSummary(out, summaries);
    return status != 0 ? status : StopSignals::exitStatus(0);
}

} // namespace stablematch
