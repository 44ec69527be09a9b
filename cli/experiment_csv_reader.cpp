#include "cli/experiment_csv_reader.h"

#include "cli/experiment_options.h"
#include "experiment/csv.h"

#include <cerrno>
#include <cstring>

namespace stablematch {

namespace {

// One line with its line feed; false at the end of the file. A last line without a line
// feed is given as it is, and the caller refuses it.
bool readLine(std::ifstream& file, std::string& line)
{
    line.clear();
    if (!std::getline(file, line))
        return false;
    if (!file.eof())
        line += '\n';
    return true;
}

} // namespace

std::unexpected<Problem> ExperimentCsvReader::problem(const std::string& what) const
{
    return fail(m_path + ", line " + std::to_string(m_rows + 3) + ": " + what + ".");
}

Expected<ExperimentCsvReader> ExperimentCsvReader::open(const std::string& path)
{
    auto file = std::make_unique<std::ifstream>(path, std::ios::binary);
    if (!*file)
        return fail("Cannot read " + path + ": " + std::strerror(errno) + ".");
    ExperimentCsvReader reader(path, std::move(file));
    std::string header;
    if (!readLine(*reader.m_file, reader.m_experimentLine) || !reader.m_experimentLine.ends_with('\n'))
        return fail(path + " is not an experiment's CSV: its first line should be the one naming the experiment.");
    Expected<ExperimentPlan> plan = planOfExperimentLine(
        std::string_view(reader.m_experimentLine).substr(0, reader.m_experimentLine.size() - 1));
    if (!plan)
        return fail(path + " is not an experiment's CSV: its first line, '"
                    + reader.m_experimentLine.substr(0, reader.m_experimentLine.size() - 1) + "', "
                    + plan.error().message + ".");
    reader.m_plan = std::move(*plan);
    if (!readLine(*reader.m_file, header) || header != csvHeader())
        return fail(path + ", line 2: expected the header of this stablematch-cli's experiment CSV.");
    return reader;
}

Expected<std::optional<ExperimentCsvReader::Row>> ExperimentCsvReader::next()
{
    Row row;
    if (!readLine(*m_file, row.text))
        return std::nullopt;
    if (!row.text.ends_with('\n'))
        return problem("the row ends without a line feed: the file was cut short");
    Expected<TrialResult> result = readCsvRow(std::string_view(row.text).substr(0, row.text.size() - 1));
    if (!result)
        return problem(result.error().message);
    if (m_rows >= m_plan.shardInstanceCount())
        return problem("one row more than the experiment has");
    const TrialId which = m_plan.idAt(m_rows);
    if (!(result->model == which.model) || result->n != which.n || result->trial != which.trial
        || result->seed != trialSeed(which.experimentSeed, which.n, which.trial))
        return problem("expected the row of " + modelLabel(which.model) + ", n = " + std::to_string(which.n) + ", trial "
                       + std::to_string(which.trial) + " of this experiment");
    row.result = std::move(*result);
    ++m_rows;
    return row;
}

} // namespace stablematch
