#pragma once

#include "engine/problem.h"
#include "experiment/experiment.h"
#include "experiment/trial.h"

#include <cstddef>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace stablematch {

// An experiment's CSV read back row by row (for --resume and merge), with each row checked
// against the plan its first line names. Messages name the file and the line.
class ExperimentCsvReader {
public:
    struct Row {
        std::string text; // as written, with its line feed
        TrialResult result;
    };

    // Opens path and reads its first line and header.
    [[nodiscard]] static Expected<ExperimentCsvReader> open(const std::string& path);

    [[nodiscard]] const std::string& path() const { return m_path; }
    // The first line as written, with its line feed.
    [[nodiscard]] const std::string& experimentLine() const { return m_experimentLine; }
    // The plan the first line names.
    [[nodiscard]] const ExperimentPlan& plan() const { return m_plan; }
    [[nodiscard]] std::size_t rowsRead() const { return m_rows; }

    // The next row, which must be the instance at that place of the plan's shard; nothing
    // after the last row.
    [[nodiscard]] Expected<std::optional<Row>> next();

private:
    ExperimentCsvReader(std::string path, std::unique_ptr<std::ifstream> file) : m_path(std::move(path)), m_file(std::move(file)) {}
    [[nodiscard]] std::unexpected<Problem> problem(const std::string& what) const;

    std::string m_path;
    std::unique_ptr<std::ifstream> m_file;
    std::string m_experimentLine;
    ExperimentPlan m_plan;
    std::size_t m_rows = 0;
};

} // namespace stablematch
