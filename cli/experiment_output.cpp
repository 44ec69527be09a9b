#include "cli/experiment_output.h"

#include "experiment/experiment_plotter.h"
#include "experiment/summary_json.h"

#include <ostream>

namespace stablematch {

Expected<ExperimentOutput> openExperimentOutput(const OutputRequest& request, const std::string& firstLines)
{
    ExperimentOutput output;
    std::vector<NamedFile> outputs;
    if (!request.plot.empty()) {
        if (request.plotter == nullptr)
            return fail("--plot is not available: this stablematch-cli was built without Qt Charts.");
        if (Expected<void> usable = request.plotter->checkPath(request.plot); !usable)
            return std::unexpected(usable.error());
        output.plot = request.plot;
        output.plotter = request.plotter;
        outputs.push_back({"--plot", request.plot});
    }
    if (!request.summaryJson.empty()) {
        // Written only at the end, so a folder or someone else's file is refused now.
        if (Expected<void> usable = checkWritableTarget(request.summaryJson); !usable)
            return std::unexpected(usable.error());
        output.summaryJson = request.summaryJson;
        output.command = firstLines.substr(0, firstLines.find('\n'));
        outputs.push_back({"--summary-json", request.summaryJson});
    }
    if (!request.csv.empty())
        outputs.insert(outputs.begin(), NamedFile{request.csvOption, request.csv});
    if (Expected<void> distinct = checkOutputFiles(outputs, request.inputs); !distinct)
        return std::unexpected(distinct.error());
    if (!request.csv.empty()) {
        Expected<SafeFile> csv = SafeFile::open(request.csv, request.ifCommitFails);
        if (!csv)
            return std::unexpected(csv.error());
        // Checked with this run's own temporary file in place, so that of two runs started
        // at once on one file neither misses the other.
        for (const std::filesystem::path& other : temporaryFilesOf(request.csv)) {
            if (other.filename() != csv->temporaryPath().filename() && isBeingWritten(other))
                return fail(request.csvOption + " " + request.csv + ": another run is writing this CSV now (into "
                            + other.string()
                            + "). Let that run finish, or stop it with Ctrl+C (its rows are kept), "
                              "before starting another on this file.");
        }
        if (Expected<void> written = csv->write(firstLines); !written)
            return std::unexpected(written.error());
        output.csv.emplace(std::move(*csv));
    }
    return output;
}

int finishExperimentOutput(ExperimentOutput& output, const std::vector<SizeSummary>& summaries, std::ostream& out,
                           std::ostream& err)
{
    int status = 0;
    if (output.csv) {
        if (Expected<void> committed = output.csv->commit(); !committed) {
            err << committed.error().message << '\n';
            status = 1;
        }
    }
    if (!output.plot.empty() && summaries.empty()) {
        err << "No instance finished, so there is nothing to plot: " << output.plot << " was not written.\n";
    } else if (!output.plot.empty()) {
        if (Expected<void> plotted = output.plotter->write(summaries, output.plot); !plotted) {
            err << plotted.error().message << '\n';
            status = 1;
        }
    }
    if (!output.summaryJson.empty() && summaries.empty()) {
        err << "No instance finished, so there is no summary: " << output.summaryJson << " was not written.\n";
    } else if (!output.summaryJson.empty()) {
        if (Expected<void> written = writeFileSafely(output.summaryJson, summaryJson(summaries, output.command)); !written) {
            err << written.error().message << '\n';
            status = 1;
        }
    }
    printSummary(out, summaries);
    printIntervals(out, summaries);
    return status;
}

} // namespace stablematch
