#include "cli/experiment_resume.h"

#include "cli/experiment_csv_file.h"
#include "experiment/csv.h"

#include <optional>
#include <system_error>

namespace stablematch {

namespace {

namespace fs = std::filesystem;

// The temporary files that writers of path killed outright left: not own, nor one a live
// run is writing.
std::vector<fs::path> leftoversOf(const std::string& path, const fs::path& own)
{
    std::vector<fs::path> found;
    for (const fs::path& temporary : temporaryFilesOf(path)) {
        if (temporary.filename() != own.filename() && !isBeingWritten(temporary))
            found.push_back(temporary);
    }
    return found;
}

// Rows of a leftover of this experiment that can be used, reading no further than the
// first that cannot; none for an empty file (its writer was killed before writing), and
// nothing at all when it is another experiment's.
std::optional<std::size_t> usableRows(const fs::path& leftover, const std::string& line, CsvLayout layout)
{
    std::error_code error;
    if (fs::file_size(leftover, error) == 0 && !error)
        return 0;
    Expected<ExperimentCsvReader> reader = openExperimentCsv(leftover.string());
    if (!reader || reader->experimentLine() != line || reader->layout() != layout)
        return std::nullopt;
    for (;;) {
        const Expected<std::optional<ExperimentCsvReader::Row>> row = reader->next(true);
        if (!row || !*row)
            return reader->rowsRead();
    }
}

// Copies the whole rows of source into csv, the statistics with them (none: counts them
// only). A cut last row ends it; so does a leftover's first unusable row, while any problem
// in a committed file is refused.
Expected<std::size_t> copyRows(ExperimentCsvReader& source, bool leftover, SafeFile& csv, ExperimentStatistics* statistics)
{
    for (;;) {
        Expected<std::optional<ExperimentCsvReader::Row>> row = source.next(true);
        if (!row && !leftover)
            return std::unexpected(row.error());
        if (!row || !*row)
            return source.rowsRead();
        if (statistics == nullptr)
            continue;
        if (Expected<void> written = csv.write((*row)->text); !written)
            return std::unexpected(written.error());
        statistics->add((*row)->result);
    }
}

} // namespace

CsvLayout resumedLayout(const std::string& path)
{
    std::error_code error;
    if (!fs::exists(fs::symlink_status(path, error)))
        return CsvLayout::Current;
    const Expected<ExperimentCsvReader> reader = openExperimentCsv(path);
    return reader ? reader->layout() : CsvLayout::Current;
}

Expected<CarriedRows> carryOverRows(const std::string& path, const ExperimentPlan& plan, CsvLayout layout, SafeFile& csv,
                                    ExperimentStatistics& statistics)
{
    const std::string expected = experimentLine(plan);
    CarriedRows carried;
    std::size_t best = 0;
    for (const fs::path& leftover : leftoversOf(path, csv.temporaryPath())) {
        const std::optional<std::size_t> rows = usableRows(leftover, expected, layout);
        if (!rows)
            continue;
        // Even one without a row is this experiment's, and goes once the new CSV has its name.
        carried.leftovers.push_back(leftover);
        if (*rows > best) {
            best = *rows;
            carried.takenFrom = leftover.string();
        }
    }
    std::error_code error;
    if (fs::exists(fs::symlink_status(path, error))) {
        Expected<ExperimentCsvReader> opened = openExperimentCsv(path);
        if (!opened)
            return std::unexpected(opened.error());
        if (opened->experimentLine() != expected) {
            const auto bare = [](const std::string& line) { return line.substr(2, line.size() - 3); };
            return fail("--resume " + path + ": the file belongs to another experiment. It was made by\n  "
                        + bare(opened->experimentLine()) + "\nand this command runs\n  " + bare(expected)
                        + "\nGive the same options (--jobs and --every-swap may differ), or another file.");
        }
        if (opened->layout() != layout)
            return fail("--resume " + path + ": its columns changed while it was resumed. Run the command again.");
        // Counted first only when a leftover competes with it.
        const Expected<std::size_t> rows = best > 0 ? copyRows(*opened, false, csv, nullptr) : Expected<std::size_t>(0);
        if (!rows)
            return std::unexpected(rows.error());
        if (*rows >= best)
            carried.takenFrom = path;
    }
    if (carried.takenFrom.empty())
        return carried;
    Expected<ExperimentCsvReader> source = openExperimentCsv(carried.takenFrom);
    if (!source)
        return std::unexpected(source.error());
    const Expected<std::size_t> copied = copyRows(*source, carried.takenFrom != path, csv, &statistics);
    if (!copied)
        return std::unexpected(copied.error());
    carried.count = *copied;
    carried.cutRowLeftOut = carried.takenFrom == path && source->cutShort();
    return carried;
}

} // namespace stablematch
