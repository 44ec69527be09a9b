#include "cli/experiment_merge.h"

#include "cli/experiment_csv_file.h"
#include "cli/experiment_options.h"
#include "cli/experiment_output.h"
#include "cli/stop_signals.h"
#include "experiment/csv.h"
#include "experiment/summary.h"

#include <algorithm>
#include <optional>
#include <ostream>

namespace stablematch {

namespace {

// The parts in shard order, once each, all of one experiment.
Expected<std::vector<ExperimentCsvReader>> openParts(const std::vector<std::string>& paths)
{
    std::vector<std::optional<ExperimentCsvReader>> byShard;
    std::string whole; // the experiment line of the whole experiment
    const ExperimentCsvReader* first = nullptr;
    for (const std::string& path : paths) {
        Expected<ExperimentCsvReader> reader = openExperimentCsv(path);
        if (!reader)
            return std::unexpected(reader.error());
        ExperimentPlan plan = reader->plan();
        const Shard shard = plan.shard;
        plan.shard = Shard{};
        const std::string line = experimentLine(plan);
        if (byShard.empty()) {
            whole = line;
            byShard.resize(static_cast<std::size_t>(shard.count));
        } else if (line != whole || static_cast<std::size_t>(shard.count) != byShard.size()) {
            return fail(first->name() + " and " + path + " belong to different experiments:\n  "
                        + first->experimentLine().substr(2) + "  " + reader->experimentLine().substr(2)
                        + "Merge only the parts of one experiment.");
        }
        auto& slot = byShard[static_cast<std::size_t>(shard.index - 1)];
        if (slot)
            return fail("Shard " + std::to_string(shard.index) + "/" + std::to_string(shard.count)
                        + " is given twice: " + slot->name() + " and " + path + ".");
        slot.emplace(std::move(*reader));
        if (first == nullptr)
            first = &*slot;
    }
    std::vector<ExperimentCsvReader> parts;
    for (std::size_t k = 0; k < byShard.size(); ++k) {
        if (!byShard[k])
            return fail("Shard " + std::to_string(k + 1) + "/" + std::to_string(byShard.size())
                        + " is missing: give the CSVs of all " + std::to_string(byShard.size()) + " parts.");
        parts.push_back(std::move(*byShard[k]));
    }
    return parts;
}

// The experiment line and the header of the whole experiment the parts belong to.
std::string wholeExperimentLines(const std::vector<ExperimentCsvReader>& parts, CsvLayout layout)
{
    ExperimentPlan whole = parts.front().plan();
    whole.shard = Shard{};
    return experimentLine(whole) + csvHeader(whole, layout);
}

// The layout of the merged file: the current one when any part has it, else the first. No
// column of any part is dropped and none is left empty in some rows only, so a part whose
// rows the layout cannot hold whole (one of the first layout beside current ones, in an
// experiment with --lattice: its rows lack the stable optima) is refused, saying how to run
// it again.
Expected<CsvLayout> mergedLayout(const std::vector<ExperimentCsvReader>& parts)
{
    const auto current = std::find_if(parts.begin(), parts.end(),
                                      [](const ExperimentCsvReader& part) { return part.layout() == CsvLayout::Current; });
    if (current == parts.end())
        return CsvLayout::First;
    for (const ExperimentCsvReader& part : parts) {
        if (rewritesWhole(part.layout(), CsvLayout::Current, part.plan()))
            continue;
        const std::string& line = part.experimentLine();
        return fail(part.name()
                    + " has the columns of an earlier stablematch-cli, without the stable optima's (wo_men to "
                      "nearest_stable_distance) that "
                    + current->name()
                    + " has, and a merge neither drops columns nor leaves them empty in some rows. Run that part "
                      "again with this stablematch-cli, into a new file (its rows are the same, with those columns), "
                      "and merge that file in its place:\n  "
                    + line.substr(2, line.size() - 3) + " --csv NEW.csv");
    }
    return CsvLayout::Current;
}

// Writes the parts' rows in plan order: the instance at place i of the whole experiment is
// the next row of shard i mod N, as written, or rewritten in the merged layout. A stop
// request ends it, and then nothing is to be kept.
Expected<void> joinRows(std::vector<ExperimentCsvReader>& parts, CsvLayout layout, SafeFile& csv,
                        ExperimentStatistics& statistics)
{
    ExperimentPlan whole = parts.front().plan();
    whole.shard = Shard{};
    const std::size_t total = whole.instanceCount();
    for (std::size_t place = 0; place < total; ++place) {
        if (StopSignals::requested().load())
            return fail("Stopped by " + StopSignals::signalName() + ": nothing was written.");
        ExperimentCsvReader& part = parts[place % parts.size()];
        Expected<std::optional<ExperimentCsvReader::Row>> row = part.next(true);
        if (!row)
            return std::unexpected(row.error());
        if (!*row)
            return fail(
                part.name() + " ends after " + std::to_string(part.rowsRead()) + " of its "
                + std::to_string(part.plan().shardInstanceCount()) + " rows"
                + (part.cutShort() ? " and a row cut short: its run was stopped or the file was cut." : ": its run was stopped.")
                + " Finish it with --resume " + part.name() + " and merge again.");
        const std::string text = part.layout() == layout ? (*row)->text : csvRow((*row)->result, layout);
        if (Expected<void> written = csv.write(text); !written)
            return written;
        statistics.add((*row)->result);
    }
    for (ExperimentCsvReader& part : parts) {
        if (Expected<std::optional<ExperimentCsvReader::Row>> extra = part.next(); !extra)
            return std::unexpected(extra.error());
    }
    return {};
}

} // namespace

int runMergeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const ExperimentPlotter* plotter)
{
    const Expected<MergeOptions> options = readMergeOptions(args);
    if (!options) {
        err << options.error().message << " See stablematch-cli experiment merge --help.\n";
        return 2;
    }
    if (options->help) {
        out << mergeUsage();
        return 0;
    }
    // Until the merged file has its name, a signal ends the merge and leaves nothing behind.
    const StopSignals signals;
    OutputRequest request{options->csv, "--csv", options->plot, plotter, {}, {}};
    for (const std::string& part : options->parts)
        request.inputs.push_back({"part", part});
    Expected<std::vector<ExperimentCsvReader>> parts = openParts(options->parts);
    const Expected<CsvLayout> layout = parts ? mergedLayout(*parts) : std::unexpected(parts.error());
    Expected<ExperimentOutput> output = layout ? openExperimentOutput(request, wholeExperimentLines(*parts, *layout))
                                               : std::unexpected(layout.error());
    ExperimentStatistics statistics(parts ? parts->front().plan().maxSwaps : DefaultMaxSwaps);
    const Expected<void> joined = output ? joinRows(*parts, *layout, *output->csv, statistics) : std::unexpected(output.error());
    if (!joined) {
        err << joined.error().message
            << (StopSignals::signalNumber() != 0 ? " Any earlier " + options->csv + " is unchanged." : "") << '\n';
        return StopSignals::exitStatus(1);
    }
    // Every row is in: a signal from here on changes nothing.
    return finishExperimentOutput(*output, statistics.summaries(), out, err);
}

} // namespace stablematch
