#pragma once

#include "engine/problem.h"
#include "experiment/csv.h"
#include "experiment/experiment.h"
#include "experiment/trial.h"

#include <cstddef>
#include <istream>
#include <memory>
#include <optional>
#include <string>

namespace stablematch {

// An experiment's CSV read back row by row from a stream (for --resume and merge), each row
// checked against its column domains and against the instance at its place in the plan its
// first line names. Reading is bounded: a first line or row longer than any the program
// writes is refused as soon as the bound is passed, so junk costs little time and memory.
// Messages start with the name given ("runs.csv, line 7: ...") and quote at most a short,
// escaped excerpt of what was found.
class ExperimentCsvReader {
public:
    struct Row {
        std::string text; // as written, with its line feed
        TrialResult result;
    };

    // Reads the first line and the header from in; name is what messages call it.
    [[nodiscard]] static Expected<ExperimentCsvReader> open(std::unique_ptr<std::istream> in, std::string name);

    [[nodiscard]] const std::string& name() const { return m_name; }
    // The first line as written, with its line feed.
    [[nodiscard]] const std::string& experimentLine() const { return m_experimentLine; }
    // The plan the first line names.
    [[nodiscard]] const ExperimentPlan& plan() const { return m_plan; }
    // The columns its header names: files of an earlier layout are read in theirs.
    [[nodiscard]] CsvLayout layout() const { return m_layout; }
    [[nodiscard]] std::size_t rowsRead() const { return m_rows; }

    // The next row, which must be the instance at that place of the plan's shard; nothing
    // after the last row. A last row without its line feed is refused, unless
    // wholeRowsOnly: then it is taken as the end (what a killed run leaves), and cutShort
    // says so.
    [[nodiscard]] Expected<std::optional<Row>> next(bool wholeRowsOnly = false);
    // Whether next ended at a last row without its line feed, which it left out.
    [[nodiscard]] bool cutShort() const { return m_cutShort; }

private:
    ExperimentCsvReader(std::unique_ptr<std::istream> in, std::string name) : m_in(std::move(in)), m_name(std::move(name)) {}
    [[nodiscard]] std::unexpected<Problem> problem(const std::string& what) const;

    std::unique_ptr<std::istream> m_in;
    std::string m_name;
    std::string m_experimentLine;
    ExperimentPlan m_plan;
    CsvLayout m_layout = CsvLayout::Current;
    std::size_t m_rows = 0;
    bool m_cutShort = false;
};

} // namespace stablematch
