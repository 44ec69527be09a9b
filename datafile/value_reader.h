#pragma once

// How the ranks and lists formats are read (preference_file.cpp, lists_format.cpp): whole
// numbers one after another, from text in memory or from a file in blocks, with the line each
// is on and the byte-order mark that may start the text.
#include "datafile/text_after_values.h"
#include "datafile/text_file.h"
#include "engine/problem.h"
#include "text/quoted_text.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>
#include <utility>

namespace stablematch::values {

// No whole number a data file can usefully hold is longer than this; a longer token is
// refused at once rather than read to its end.
inline constexpr std::size_t MaxTokenLength = 20;
inline constexpr int EndOfInput = -1;
inline constexpr const char* SaveAsText = "Save it as plain text (ASCII or UTF-8) and run again.";

class MemorySource {
public:
    explicit MemorySource(std::string_view text) : m_text(text) {}
    [[nodiscard]] int peek() const { return peekAt(0); }
    // The byte ahead of the next one by offset.
    [[nodiscard]] int peekAt(std::size_t offset) const
    {
        return m_at + offset < m_text.size() ? static_cast<unsigned char>(m_text[m_at + offset]) : EndOfInput;
    }
    void advance() { ++m_at; }
    // The bytes still to come.
    [[nodiscard]] std::uint64_t remainingBytes() const { return m_text.size() - m_at; }

private:
    std::string_view m_text;
    std::size_t m_at = 0;
};

// Reads an open file descriptor in blocks, only as far as the reader asks.
class FileSource {
public:
    // size: the file's size, which tells how much can still come.
    FileSource(int fd, std::uint64_t size) : m_fd(fd), m_fileSize(size) {}
    int peek()
    {
        if (m_at == m_filled && !refill())
            return EndOfInput;
        return static_cast<unsigned char>(m_buffer[m_at]);
    }
    // The byte ahead of the next one by offset, reading on as needed; the buffer holds far
    // more than the few bytes a byte-order mark needs.
    int peekAt(std::size_t offset)
    {
        if (m_at == m_filled && !refill())
            return EndOfInput;
        while (m_at + offset >= m_filled && m_filled < m_buffer.size() && append()) {
        }
        return m_at + offset < m_filled ? static_cast<unsigned char>(m_buffer[m_at + offset]) : EndOfInput;
    }
    void advance() { ++m_at; }
    // The bytes still to come as the file's size tells them (a file that grows meanwhile
    // holds more).
    [[nodiscard]] std::uint64_t remainingBytes() const
    {
        const std::uint64_t consumed = m_before + m_at;
        return consumed < m_fileSize ? m_fileSize - consumed : 0;
    }
    [[nodiscard]] bool failed() const { return m_errno != 0; }
    [[nodiscard]] int error() const { return m_errno; }

private:
    bool refill()
    {
        m_before += m_filled;
        for (;;) {
            const ssize_t got = ::read(m_fd, m_buffer.data(), m_buffer.size());
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                m_errno = errno;
            m_at = 0;
            m_filled = got > 0 ? static_cast<std::size_t>(got) : 0;
            return got > 0;
        }
    }

    // Reads more after what the buffer holds, keeping it.
    bool append()
    {
        for (;;) {
            const ssize_t got = ::read(m_fd, m_buffer.data() + m_filled, m_buffer.size() - m_filled);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                m_errno = errno;
            if (got <= 0)
                return false;
            m_filled += static_cast<std::size_t>(got);
            return true;
        }
    }

    int m_fd;
    std::uint64_t m_fileSize;
    std::array<char, 65536> m_buffer{};
    std::uint64_t m_before = 0; // bytes of the file before the buffer's
    std::size_t m_at = 0;
    std::size_t m_filled = 0;
    int m_errno = 0;
};

inline bool isSpace(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// Text editors may start a file with a byte-order mark: UTF-8's is skipped, and UTF-16's and
// UTF-32's, whose characters take two and four bytes, are refused by name rather than as a
// bad value. UTF-32's little-endian mark starts with UTF-16's, so its four bytes decide.
template <class Source>
Expected<void> skipByteOrderMark(Source& source, const std::string& name)
{
    const int first = source.peek();
    const auto startsWith = [&](std::initializer_list<int> mark) {
        std::size_t offset = 0;
        for (const int byte : mark)
            if (source.peekAt(offset++) != byte)
                return false;
        return true;
    };
    if (startsWith({0xFF, 0xFE, 0x00, 0x00}) || startsWith({0x00, 0x00, 0xFE, 0xFF}))
        return fail(name + " is written in UTF-32 (it starts with a byte-order mark). " + SaveAsText);
    if (first == 0xFF || first == 0xFE)
        return fail(name + " is written in UTF-16 (it starts with a byte-order mark). " + SaveAsText);
    if (first != 0xEF)
        return {};
    for (const int expected : {0xEF, 0xBB, 0xBF}) {
        if (source.peek() != expected)
            return fail(name + " starts with bytes that are not text. " + SaveAsText);
        source.advance();
    }
    return {};
}

// Reads values one after another: skip blanks and line ends, take the token up to the next
// blank, comma or line end, and consume a comma that follows after optional blanks.
template <class Source>
class ValueReader {
public:
    ValueReader(Source& source, const std::string& name) : m_source(source), m_name(name) {}

    // The next value's text (valid until the next call), nothing when the input ends before
    // it, or why it cannot be a value: longer than MaxTokenLength, a second comma, a zero byte.
    Expected<std::optional<std::string_view>> nextToken()
    {
        ++m_valueNumber;
        skipSpace();
        m_tokenLine = m_line;
        m_token.clear();
        for (int c = m_source.peek(); c != EndOfInput && c != ',' && !isSpace(c); c = m_source.peek()) {
            if (m_token.size() == MaxTokenLength)
                return fail(where() + "expected a whole number, found a value longer than " + std::to_string(MaxTokenLength)
                            + " characters starting " + quotedText(m_token) + ".");
            m_token.push_back(static_cast<char>(c));
            m_source.advance();
        }
        if (m_token.empty() && m_source.peek() == ',')
            return fail(where() + "expected a whole number, found a second comma.");
        if (m_token.empty()) {
            m_tokenLine = m_lastValueLine;
            return std::nullopt;
        }
        if (m_token.find('\0') != std::string::npos)
            return fail(where() + "found a zero byte, so the file looks like UTF-16 text. " + SaveAsText);
        m_lastValueLine = m_tokenLine;
        skipSpace();
        if (m_source.peek() == ',')
            m_source.advance();
        return std::string_view(m_token);
    }

    // The next value as a whole number (parseWhole), nothing when the input ends before it,
    // or why it is not one.
    Expected<std::optional<int>> next()
    {
        const Expected<std::optional<std::string_view>> token = nextToken();
        if (!token)
            return std::unexpected(token.error());
        if (!*token)
            return std::nullopt;
        const std::optional<int> value = parseWhole(**token);
        if (!value)
            return fail(where() + "expected a whole number, found " + quotedText(**token) + ".");
        return value;
    }

    // An optional sign and decimal digits. Values beyond int's range become its extremes,
    // which every later check refuses as out of range (quoting valueText()).
    static std::optional<int> parseWhole(std::string_view token)
    {
        const bool negative = token.starts_with('-');
        if (token.starts_with('+') || negative)
            token.remove_prefix(1);
        if (token.empty() || token.find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
        long long magnitude = 0;
        const auto result = std::from_chars(token.data(), token.data() + token.size(), magnitude);
        if (result.ec == std::errc::result_out_of_range || magnitude > std::numeric_limits<int>::max())
            magnitude = std::numeric_limits<int>::max();
        return static_cast<int>(negative ? -magnitude : magnitude);
    }

    // The last value as the file writes it, for messages: a value beyond int's range is read
    // as int's extreme, which is not what the user wrote.
    [[nodiscard]] const std::string& valueText() const { return m_token; }

    // "name, value 7 (line 3): "
    [[nodiscard]] std::string where() const
    {
        return m_name + ", value " + std::to_string(m_valueNumber) + " (line " + std::to_string(m_tokenLine) + "): ";
    }
    // After the input ended: the values it held, and the line of the last one.
    [[nodiscard]] std::int64_t valuesRead() const { return m_valueNumber - 1; }
    [[nodiscard]] std::int64_t lastValueLine() const { return m_tokenLine; }

    // How many of wanted more values the input can still hold, each value taking two bytes
    // at the least (a digit and what separates it from the next): tables are sized by this,
    // so that a short file claiming a large n costs no memory before it is refused.
    [[nodiscard]] std::size_t valuesThatFit(std::size_t wanted) const
    {
        return static_cast<std::size_t>(std::min<std::uint64_t>(wanted, (m_source.remainingBytes() + 1) / 2));
    }

    // The text after the last value read, up to maxBytes bytes; none at all is read for 0.
    TextAfterValues rest(std::size_t maxBytes)
    {
        TextAfterValues after;
        after.firstLine = m_line;
        if (maxBytes == 0)
            return after;
        for (int c = m_source.peek(); c != EndOfInput && after.text.size() < maxBytes; c = m_source.peek()) {
            after.text.push_back(static_cast<char>(c));
            m_source.advance();
        }
        after.cut = m_source.peek() != EndOfInput;
        return after;
    }

private:
    // A line ends with a line feed, a carriage return and line feed, or a carriage return alone.
    void skipSpace()
    {
        for (int c = m_source.peek(); c != EndOfInput && isSpace(c); c = m_source.peek()) {
            if (c == '\n' && m_previous != '\r')
                ++m_line;
            else if (c == '\r')
                ++m_line;
            m_previous = c;
            m_source.advance();
        }
        m_previous = 0;
    }

    Source& m_source;
    const std::string& m_name;
    std::int64_t m_valueNumber = 0;
    std::int64_t m_line = 1; // a file of blank lines can hold more than 2^31 of them
    std::int64_t m_tokenLine = 1;
    std::int64_t m_lastValueLine = 1;
    int m_previous = 0;  // the character before, while skipping space
    std::string m_token; // the last value's text
};

// Opens the data file (OpenDataFile::open) and reads it with read(FileSource&), which returns
// an Expected; a failure to read the file replaces what read made of it.
template <class Read>
auto readDataFile(const std::string& name, std::string_view checkTheName, Read read)
    -> decltype(read(std::declval<FileSource&>()))
{
    const Expected<OpenDataFile> file = OpenDataFile::open(name, checkTheName);
    if (!file)
        return std::unexpected(file.error());
    FileSource source(file->descriptor(), file->size());
    auto result = read(source);
    if (source.failed())
        return fail("Cannot read the data file '" + name + "': " + std::strerror(source.error()) + ".");
    return result;
}

} // namespace stablematch::values
