#include "cli/experiment_resume.h"

#include "cli/experiment_csv_reader.h"
#include "experiment/csv.h"

#include <filesystem>
#include <system_error>

namespace stablematch {

Expected<std::size_t> carryOverRows(const std::string& path, const ExperimentPlan& plan, SafeFile& csv,
                                    ExperimentStatistics& statistics)
{
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error)))
        return 0;
    Expected<ExperimentCsvReader> reader = ExperimentCsvReader::open(path);
    if (!reader)
        return std::unexpected(reader.error());
    const std::string expected = experimentLine(plan);
    if (reader->experimentLine() != expected) {
        const auto bare = [](const std::string& line) { return line.substr(0, line.size() - 1); };
        return fail("--resume " + path + ": the file belongs to another experiment. It was made by\n  "
                    + bare(reader->experimentLine()).substr(2) + "\nand this command runs\n  " + bare(expected).substr(2)
                    + "\nGive the same options (--jobs and --every-swap may differ), or another file.");
    }
    for (;;) {
        Expected<std::optional<ExperimentCsvReader::Row>> row = reader->next();
        if (!row)
            return std::unexpected(row.error());
        if (!*row)
            return reader->rowsRead();
        if (Expected<void> written = csv.write((*row)->text); !written)
            return std::unexpected(written.error());
        statistics.add((*row)->result);
    }
}

} // namespace stablematch
