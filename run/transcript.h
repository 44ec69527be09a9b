#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace stablematch {

// The results area's text: complete lines written from the top plus one open line. Lines
// are kept in large blocks so that the largest run (about 65,000 lines, 20 MB) appends
// without ever copying the text written before, and a view can fetch any line directly.
class Transcript {
public:
    // Erases everything; the next output starts a new first line.
    void clearTranscript();
    // Appends text to the open line and ends it; with empty text, just ends the line.
    void printText(std::string_view text);
    // Appends a whole number to the open line as " digits " (a minus sign in place of the
    // leading blank when negative); consecutive values follow directly.
    void printValue(int value);
    // Ends the open line; with nothing written on it, this writes an empty line.
    void endLine();

    // Complete lines only; the open line becomes one when it is ended.
    [[nodiscard]] std::size_t lineCount() const { return m_lines.size(); }
    // Line i without its line end. The view is valid until the transcript next changes.
    [[nodiscard]] std::string_view line(std::size_t i) const;
    // Changes whenever the transcript is cleared, so a view can tell a new run from growth.
    [[nodiscard]] std::uint64_t generation() const { return m_generation; }
    // Every complete line followed by a line feed, then the open line if it holds text.
    void writeTo(std::ostream& out) const;
    [[nodiscard]] std::string text() const;

private:
    struct LineRef {
        std::uint32_t block;
        std::uint32_t offset;
        std::uint32_t length;
    };

    std::vector<std::string> m_blocks; // each filled only up to its reserved capacity
    std::vector<LineRef> m_lines;
    std::string m_open;
    std::uint64_t m_generation = 0;
};

} // namespace stablematch
