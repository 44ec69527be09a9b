/*
 * Reads an experiment's CSV one line at a time, with a bounded read for each line. open reads the
 * first line and the header, rebuilding the plan and choosing the layout. next then reads one row
 * per call and checks that it parses for that plan and is the instance the plan puts at that
 * position. m_rows counts the accepted rows, and it both picks the expected instance and gives the
 * line number reported in problems.
 */
#include "experiment/csv_reader.h"

#include "experiment/csv.h"
#include "text/quoted_text.h"

namespace stablematch {

namespace {

enum class LineEnd { LineFeed, EndOfFile, TooLong };

// Reads up to longest characters and the line feed after them into line (with the line
// feed); stops early at the end of the stream.
LineEnd readLine(std::istream& in, std::string& line, std::size_t longest)
{
    line.clear();
    std::streambuf* buffer = in.rdbuf();
    for (;;) {
        // A stream with no buffer reads as an immediate end of file.
        const int c = buffer == nullptr ? std::char_traits<char>::eof() : buffer->sbumpc();
        if (c == std::char_traits<char>::eof())
            return LineEnd::EndOfFile;
        // The line feed is kept in line so callers can tell a whole line from one cut off at the
        // end of the stream.
        line.push_back(static_cast<char>(c));
        if (c == '\n')
            return LineEnd::LineFeed;
        // The size is checked after pushing, so a TooLong line holds longest + 1 characters. With
        // longest 4096, a 4096-character row followed by its line feed still ends with LineFeed.
        if (line.size() > longest)
            return LineEnd::TooLong;
    }
}

std::string withoutLineFeed(const std::string& line) { return line.ends_with('\n') ? line.substr(0, line.size() - 1) : line; }

} // namespace

std::unexpected<Problem> ExperimentCsvReader::problem(const std::string& what) const
{
    return fail(m_name + ", line " + std::to_string(m_rows + 3) + ": " + what + ".");
}

Expected<ExperimentCsvReader> ExperimentCsvReader::open(std::unique_ptr<std::istream> in, std::string name)
{
    ExperimentCsvReader reader(std::move(in), std::move(name));
    const std::string& path = reader.m_name;
    std::string& first = reader.m_experimentLine;
    const LineEnd end = readLine(*reader.m_in, first, MaxExperimentLineLength);
    const std::string notCsv = path + " is not an experiment's CSV: ";
    if (end == LineEnd::TooLong)
        return fail(notCsv + "its first line, " + quotedText(first) + ", goes on past any line this stablematch-cli writes.");
    // The line is empty only when the stream ended before its first character.
    if (first.empty())
        return fail(notCsv + "it is empty.");
    if (end != LineEnd::LineFeed)
        return fail(notCsv + "its first line should be the one naming the experiment, ending with a line feed.");
    Expected<ExperimentPlan> plan = readExperimentLine(withoutLineFeed(first));
    if (!plan)
        return fail(notCsv + "its first line, " + quotedText(withoutLineFeed(first)) + ", " + plan.error().message + ".");
    reader.m_plan = std::move(*plan);
    std::string header;
    const bool whole = readLine(*reader.m_in, header, MaxCsvRowLength) == LineEnd::LineFeed;
    // The first layout's header is tried first. Failing both headers, or a header without a line
    // feed, refuses the file.
    if (whole && header == csvHeader(reader.m_plan, CsvLayout::First))
        reader.m_layout = CsvLayout::First;
    else if (!whole || header != csvHeader(reader.m_plan, CsvLayout::Current))
        return fail(path + ", line 2: expected the header of this stablematch-cli's experiment CSV.");
    return reader;
}

Expected<std::optional<ExperimentCsvReader::Row>> ExperimentCsvReader::next(bool wholeRowsOnly)
{
    Row row;
    switch (readLine(*m_in, row.text, MaxCsvRowLength)) {
    case LineEnd::TooLong:
        return problem("the row, " + quotedText(row.text) + ", is longer than any row this stablematch-cli writes");
    case LineEnd::EndOfFile:
        // A partial last row sets m_cutShort. With wholeRowsOnly it is dropped and reported as the
        // end, so the caller can learn from m_cutShort that it was left out.
        m_cutShort = !row.text.empty();
        if (row.text.empty() || wholeRowsOnly)
            return std::nullopt;
        return problem("the row ends without a line feed: the file was cut short");
    case LineEnd::LineFeed:
        break;
    }
    Expected<TrialResult> result = readCsvRow(withoutLineFeed(row.text), m_plan, m_layout);
    if (!result)
        return problem(result.error().message);
    // The count is checked after parsing, so a row that is both malformed and extra reports the
    // parse problem.
    if (m_rows >= m_plan.shardInstanceCount())
        return problem("one row more than the experiment has");
    const TrialId which = m_plan.idAt(m_rows);
    // The seed must be the one trialSeed derives from the experiment seed, n and trial, so a row
    // moved from another experiment or position is refused.
    if (!(result->model == which.model) || result->n != which.n || result->trial != which.trial
        || result->seed != trialSeed(which.experimentSeed, which.n, which.trial))
        return problem("expected the row of " + modelLabel(which.model) + ", n = " + std::to_string(which.n) + ", trial "
                       + std::to_string(which.trial) + " of this experiment");
    row.result = std::move(*result);
    // Only accepted rows are counted, so a problem's line number always points at the failing row.
    ++m_rows;
    return row;
}

} // namespace stablematch
