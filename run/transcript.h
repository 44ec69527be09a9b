#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace stablematch {

// The results area's text: complete lines written from the top plus one open line. Lines
// are kept in large blocks so that the largest run (about 65,000 lines, 20 MB) appends
// without ever copying the text written before, and a view can fetch any line directly.
//
// A run whose swap limit never stops it (0 or negative, on an instance that cycles) would
// otherwise fill the memory within a minute or two. Past maxBytes of text the transcript
// therefore lets go of its oldest lines, a block at a time, but always keeps its first
// block, which holds both matrices and the initial matching. One line stands where lines
// were let go of and says how many (gapLine), in the lines a view shows and in the text.
class Transcript {
public:
    static constexpr std::size_t DefaultMaxBytes = std::size_t{64} << 20;

    explicit Transcript(std::size_t maxBytes = DefaultMaxBytes) : m_maxBytes(maxBytes) {}

    // From now on every line is handed to sink as it is ended and nothing is kept, so that a
    // console can print a run that never ends as it goes.
    void streamTo(std::function<void(std::string_view line)> sink) { m_sink = std::move(sink); }

    // Erases everything; the next output starts a new first line.
    void clearTranscript();
    // Appends text to the open line and ends it; with empty text, just ends the line.
    void printText(std::string_view text);
    // Appends a whole number to the open line as " digits " (a minus sign in place of the
    // leading blank when negative); consecutive values follow directly.
    void printValue(int value);
    // Ends the open line; with nothing written on it, this writes an empty line.
    void endLine();

    // Complete lines only, with the gap line once lines were let go of; the open line becomes
    // one when it is ended.
    [[nodiscard]] std::size_t lineCount() const { return m_lines.size() + (m_droppedLines > 0 ? 1 : 0); }
    // Line i without its line end. The view is valid until the transcript next changes.
    [[nodiscard]] std::string_view line(std::size_t i) const;
    // Lines let go of since the transcript was last cleared; they stood after the first block.
    [[nodiscard]] std::size_t droppedLines() const { return m_droppedLines; }
    // Where the gap line stands once lines were let go of: right after the first block.
    [[nodiscard]] std::size_t gapIndex() const { return m_firstBlockLines; }
    // The gap line's text for a count of lines let go of.
    [[nodiscard]] static std::string gapLine(std::size_t droppedLines);
    // Changes whenever lines are cleared or let go of, so a view can tell that from growth.
    [[nodiscard]] std::uint64_t generation() const { return m_generation; }
    // Changes only when the transcript is cleared, so a view can tell a clear from lines let go of.
    [[nodiscard]] std::uint64_t clears() const { return m_clears; }
    // Every complete line followed by a line feed, then the open line if it holds text.
    void writeTo(std::ostream& out) const;
    [[nodiscard]] std::string text() const;

private:
    struct LineRef {
        std::uint32_t block; // the first block is 0; the next one held is m_droppedBlocks + 1
        std::uint32_t offset;
        std::uint32_t length;
    };

    void dropOldestBlock();

    std::size_t m_maxBytes;
    std::function<void(std::string_view)> m_sink;
    std::deque<std::string> m_blocks; // each filled only up to its reserved capacity
    std::deque<LineRef> m_lines;      // block numbers count every block since the clear
    std::uint32_t m_droppedBlocks = 0;
    std::string m_open;
    std::size_t m_bytes = 0; // reserved by the blocks held
    std::size_t m_droppedLines = 0;
    std::size_t m_firstBlockLines = 0; // lines in the first block, known from the first drop
    std::string m_gap;                 // the gap line's text while lines are let go of
    std::uint64_t m_generation = 0;
    std::uint64_t m_clears = 0;
};

} // namespace stablematch
