#include "datafile/preference_file.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace stablematch {

namespace {

// No whole number a data file can usefully hold is longer than this; a longer token is
// refused at once rather than read to its end.
constexpr std::size_t MaxTokenLength = 20;
constexpr int EndOfInput = -1;

class MemorySource {
public:
    explicit MemorySource(std::string_view text) : m_text(text) {}
    int peek() const { return m_at < m_text.size() ? static_cast<unsigned char>(m_text[m_at]) : EndOfInput; }
    void advance() { ++m_at; }

private:
    std::string_view m_text;
    std::size_t m_at = 0;
};

// Reads an open file descriptor in blocks, only as far as the reader asks.
class FileSource {
public:
    explicit FileSource(int fd) : m_fd(fd) {}
    int peek()
    {
        if (m_at == m_size && !refill())
            return EndOfInput;
        return static_cast<unsigned char>(m_buffer[m_at]);
    }
    void advance() { ++m_at; }
    [[nodiscard]] bool failed() const { return m_errno != 0; }
    [[nodiscard]] int error() const { return m_errno; }

private:
    bool refill()
    {
        for (;;) {
            const ssize_t got = ::read(m_fd, m_buffer.data(), m_buffer.size());
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                m_errno = errno;
            m_at = 0;
            m_size = got > 0 ? static_cast<std::size_t>(got) : 0;
            return got > 0;
        }
    }

    int m_fd;
    std::array<char, 65536> m_buffer{};
    std::size_t m_at = 0;
    std::size_t m_size = 0;
    int m_errno = 0;
};

bool isSpace(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

std::string shown(std::string_view token)
{
    std::string text;
    for (const char c : token)
        text += (c >= ' ' && c <= '~') ? c : '?';
    return "'" + text + "'";
}

// Reads values one after another: skip blanks and line ends, take the token up to the next
// blank, comma or line end, and consume a comma that follows after optional blanks.
template <class Source>
class ValueReader {
public:
    ValueReader(Source& source, const std::string& name) : m_source(source), m_name(name) {}

    enum class Status { Value, End, Bad };

    // The next value; End when the input ends before it; Bad with error set.
    Status next(int& value, std::string& error)
    {
        ++m_valueNumber;
        skipSpace();
        m_tokenLine = m_line;
        std::string token;
        for (int c = m_source.peek(); c != EndOfInput && c != ',' && !isSpace(c); c = m_source.peek()) {
            if (token.size() == MaxTokenLength) {
                error = where() + "expected a whole number, found a value longer than "
                        + std::to_string(MaxTokenLength) + " characters starting " + shown(token) + ".";
                return Status::Bad;
            }
            token.push_back(static_cast<char>(c));
            m_source.advance();
        }
        if (token.empty() && m_source.peek() == ',') {
            error = where() + "expected a whole number, found a second comma.";
            return Status::Bad;
        }
        if (token.empty()) {
            m_tokenLine = m_lastValueLine;
            return Status::End;
        }
        if (!parseWhole(token, value)) {
            error = where() + "expected a whole number, found " + shown(token) + ".";
            return Status::Bad;
        }
        m_lastValueLine = m_tokenLine;
        skipSpace();
        if (m_source.peek() == ',')
            m_source.advance();
        return Status::Value;
    }

    // Why the input cannot be complete: it ended before the value being read.
    [[nodiscard]] std::string endedEarly(int n) const
    {
        const int found = m_valueNumber - 1;
        if (found == 0)
            return m_name + " holds no values: it must start with the matrix size n.";
        return m_name + " ends after " + std::to_string(found) + " values (the last on line " + std::to_string(m_tokenLine)
               + "), but n = " + std::to_string(n) + " needs " + std::to_string(1 + 2 * n * n)
               + ": n, then two " + std::to_string(n) + " x " + std::to_string(n) + " matrices.";
    }

    // "name, value 7 (line 3): "
    [[nodiscard]] std::string where() const
    {
        return m_name + ", value " + std::to_string(m_valueNumber) + " (line " + std::to_string(m_tokenLine) + "): ";
    }

private:
    void skipSpace()
    {
        for (int c = m_source.peek(); c != EndOfInput && isSpace(c); c = m_source.peek()) {
            if (c == '\n')
                ++m_line;
            m_source.advance();
        }
    }

    // An optional sign and decimal digits. Values beyond int's range become its extremes,
    // which every later check refuses as out of range.
    static bool parseWhole(std::string_view token, int& value)
    {
        const bool negative = token.front() == '-';
        if (token.front() == '+' || negative)
            token.remove_prefix(1);
        if (token.empty() || token.find_first_not_of("0123456789") != std::string_view::npos)
            return false;
        long long magnitude = 0;
        const auto result = std::from_chars(token.data(), token.data() + token.size(), magnitude);
        if (result.ec == std::errc::result_out_of_range || magnitude > std::numeric_limits<int>::max())
            magnitude = std::numeric_limits<int>::max();
        value = static_cast<int>(negative ? -magnitude : magnitude);
        return true;
    }

    Source& m_source;
    const std::string& m_name;
    int m_valueNumber = 0;
    int m_line = 1;
    int m_tokenLine = 1;
    int m_lastValueLine = 1;
};

// Reads n × n ranks row by row; each row must hold each rank 1..n exactly once.
template <class Source>
bool readMatrix(ValueReader<Source>& reader, int n, const char* side, std::vector<int>& matrix, std::string& error)
{
    matrix.assign(static_cast<std::size_t>(n * n), 0);
    std::vector<int> seenInRow(static_cast<std::size_t>(n + 1), 0);
    for (int row = 1; row <= n; ++row) {
        for (int column = 1; column <= n; ++column) {
            int rank = 0;
            const auto status = reader.next(rank, error);
            if (status == ValueReader<Source>::Status::End)
                error = reader.endedEarly(n);
            if (status != ValueReader<Source>::Status::Value)
                return false;
            const auto place = [&] { return "row " + std::to_string(row) + " of the " + side + " matrix"; };
            if (rank < 1 || rank > n) {
                error = reader.where() + "rank " + std::to_string(rank) + " in " + place()
                        + " is outside 1 to " + std::to_string(n) + ".";
                return false;
            }
            int& seen = seenInRow[static_cast<std::size_t>(rank)];
            if (seen == row) {
                error = reader.where() + "rank " + std::to_string(rank) + " appears twice in " + place()
                        + "; each row must hold each rank from 1 to " + std::to_string(n) + " exactly once.";
                return false;
            }
            seen = row;
            matrix[static_cast<std::size_t>((row - 1) * n + (column - 1))] = rank;
        }
    }
    return true;
}

template <class Source>
LoadResult readPreferenceData(Source& source, const std::string& name)
{
    LoadResult result;
    ValueReader<Source> reader(source, name);
    int n = 0;
    const auto status = reader.next(n, result.error);
    if (status == ValueReader<Source>::Status::End)
        result.error = reader.endedEarly(0);
    if (status != ValueReader<Source>::Status::Value)
        return result;
    if (n < 1 || n > MaxPeople) {
        result.error = reader.where() + "the matrix size n must be from 1 to " + std::to_string(MaxPeople)
                       + ", found " + std::to_string(n) + ".";
        return result;
    }
    if (!readMatrix(reader, n, "male", result.data.male, result.error)
        || !readMatrix(reader, n, "female", result.data.female, result.error))
        return result;
    result.data.n = n;
    return result;
}

std::string reasonFor(int error) { return std::strerror(error); }

} // namespace

LoadResult readPreferenceText(std::string_view text, const std::string& name)
{
    MemorySource source(text);
    return readPreferenceData(source, name);
}

LoadResult loadPreferenceFile(const std::string& name)
{
    LoadResult result;
    // Non-blocking, so that a name that turns out to be a FIFO cannot hang the window.
    const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT) {
            std::error_code ignored;
            result.error = "Cannot find the data file '" + name + "' in "
                           + std::filesystem::current_path(ignored).string() + ". Check the name in the box.";
        } else {
            result.error = "Cannot open the data file '" + name + "': " + reasonFor(error) + ".";
        }
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.error = S_ISDIR(info.st_mode) ? "'" + name + "' is a folder, not a data file."
                                             : "'" + name + "' is not a regular file, so it cannot be a data file.";
        ::close(fd);
        return result;
    }
    FileSource source(fd);
    result = readPreferenceData(source, name);
    if (source.failed())
        result.error = "Cannot read the data file '" + name + "': " + reasonFor(source.error()) + ".";
    ::close(fd);
    return result;
}

} // namespace stablematch
