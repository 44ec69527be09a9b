#include "cli/experiment_command.h"

#include "cli/experiment_merge.h"
#include "cli/experiment_options.h"
#include "cli/experiment_output.h"
#include "cli/experiment_resume.h"
#include "cli/progress_report.h"
#include "cli/stop_signals.h"
#include "experiment/csv.h"
#include "experiment/experiment.h"
#include "experiment/memory_limit.h"
#include "experiment/summary.h"

#include <optional>
#include <ostream>

namespace stablematch {

namespace {

// Opens the outputs with the experiment line and the header; with --resume, the rows of the
// earlier run follow, and plan learns how many instances they cover.
// A resumed file keeps the columns it was started with, so that a CSV written by an earlier
// version is finished in its own layout.
Expected<ExperimentOutput> prepareOutput(ExperimentOptions& options, const ExperimentPlotter* plotter,
                                         ExperimentStatistics& statistics, CarriedRows& carried, CsvLayout& layout)
{
    OutputRequest request{options.csv, options.resume ? "--resume" : "--csv", options.plot, plotter, options.summaryJson,
                          {},          SafeFile::IfCommitFails::Keep}; // the rows of a long run are worth keeping
    layout = options.resume ? resumedLayout(options.csv) : CsvLayout::Current;
    Expected<ExperimentOutput> output = openExperimentOutput(request,
                                                             experimentLine(options.plan) + csvHeader(options.plan, layout));
    if (!output || !options.resume)
        return output;
    Expected<CarriedRows> rows = carryOverRows(options.csv, options.plan, layout, *output->csv, statistics);
    if (!rows)
        return std::unexpected(rows.error());
    carried = std::move(*rows);
    options.plan.alreadyDone = carried.count;
    return output;
}

// What is said when memory ran out for every thread: the finished rows are kept, as after a
// stop, and --resume goes on from them.
std::string outOfMemoryMessage(const ExperimentOptions& options, std::size_t finished, const std::string& why)
{
    std::string message = "Stopped after " + std::to_string(finished) + " of " + std::to_string(options.plan.shardInstanceCount())
                          + " instances: " + why + ".";
    if (options.csv.empty())
        return message + " Run it again with fewer --jobs or smaller sizes.";
    return message + " " + options.csv + " holds the " + std::to_string(finished) + " finished instances: --resume " + options.csv
           + " goes on from there (with fewer --jobs or smaller sizes).";
}

} // namespace

int runExperimentCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool errIsTerminal,
                         const ExperimentPlotter* plotter)
{
    if (!args.empty() && args.front() == "merge")
        return runMergeCommand(std::vector<std::string>(args.begin() + 1, args.end()), out, err, plotter);
    Expected<ExperimentOptions> options = readExperimentOptions(args);
    if (!options) {
        err << options.error().message << " See stablematch-cli experiment --help.\n";
        return 2;
    }
    if (options->help) {
        out << experimentUsage();
        return 0;
    }
    if (Expected<void> fits = checkExperimentMemory(options->plan, memoryRoom()); !fits) {
        err << fits.error().message << '\n';
        return 1;
    }
    // From here until every instance is finished, a signal asks for a clean stop.
    const StopSignals signals;
    ExperimentStatistics statistics(options->plan.maxSwaps);
    CarriedRows carried;
    CsvLayout layout = CsvLayout::Current;
    Expected<ExperimentOutput> output = prepareOutput(*options, plotter, statistics, carried, layout);
    if (!output) {
        err << output.error().message << '\n';
        return 1;
    }

    const ExperimentPlan& plan = options->plan;
    const std::size_t planned = plan.shardInstanceCount();
    if (plan.alreadyDone > 0 || carried.cutRowLeftOut)
        err << "Resuming " << options->csv << ": " << plan.alreadyDone << " of " << planned << " instances were done"
            << (carried.takenFrom != options->csv ? " (taken from " + carried.takenFrom + ", which a killed run left)"
                                                  : std::string())
            << (carried.cutRowLeftOut ? "; its last row was cut short, and that instance runs again" : "") << ".\n";
    ProgressReport progress(err, errIsTerminal, planned - plan.alreadyDone);
    std::size_t finished = plan.alreadyDone;
    const auto takeResult = [&](const TrialResult& result) {
        statistics.add(result);
        ++finished;
        // A row that cannot be written stops the run; the CSV's commit then reports it.
        return !output->csv || output->csv->write(csvRow(result, layout)).has_value();
    };
    const Expected<std::size_t> done = runExperiment(plan, StopSignals::requested(), takeResult,
                                                     [&](std::size_t count) { progress.update(count); });
    progress.finish(finished - plan.alreadyDone);

    // A signal counts only when it left instances undone: once every instance is finished,
    // a late one changes nothing.
    const bool stopped = StopSignals::signalNumber() != 0 && finished < planned;
    int status = 0;
    if (!done) {
        err << outOfMemoryMessage(*options, finished, done.error().message) << '\n';
        status = 1;
    } else if (stopped) {
        err << "Stopped by " << StopSignals::signalName() << ": the figures below cover the " << finished
            << " instances finished";
        if (!options->csv.empty())
            err << ", and " << options->csv << " holds their rows: --resume " << options->csv << " goes on from there";
        err << ". The instances in progress were left undone.\n";
    }
    const int written = finishExperimentOutput(*output, statistics.summaries(), out, err);
    if (written != 0 && output->csv && output->csv->kept())
        err << "--resume " << options->csv << " takes the whole rows kept there and goes on, once the problem above is mended.\n";
    if (written == 0 && output->csv) {
        // Their rows are in the CSV now.
        std::error_code ignored;
        for (const auto& leftover : carried.leftovers)
            std::filesystem::remove(leftover, ignored);
    }
    if (status != 0 || written != 0)
        return 1;
    return stopped ? StopSignals::exitStatus(0) : 0;
}

} // namespace stablematch
