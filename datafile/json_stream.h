#pragma once

// How the json format is read (json_format.h): as a stream of blocks, whose values go straight
// into the instance's tables, so that the text never stands in memory whole.
#include "datafile/json_format.h"
#include "datafile/text_file.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace stablematch::json {

// The bytes of a json text in blocks, from the start as often as the reader asks.
class Input {
public:
    Input() = default;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;
    virtual ~Input() = default;

    // Starts again from the first byte; false when that cannot be done (problem() says why).
    [[nodiscard]] virtual bool rewind() = 0;
    // The next block, valid until the next call; empty at the end and after a failure.
    [[nodiscard]] virtual std::string_view nextBlock() = 0;
    // The bytes the text holds, as far as is known before it is read.
    [[nodiscard]] virtual std::uint64_t size() const = 0;
    // Why reading stopped early, if it did.
    [[nodiscard]] virtual std::optional<Problem> problem() const = 0;

protected:
    Input(Input&&) = default;
    Input& operator=(Input&&) = default;
};

// Text in memory, in blocks of blockBytes (from 1; one block unless told, as a file's reading
// is shown to be the same wherever its blocks end).
class MemoryInput final : public Input {
public:
    explicit MemoryInput(std::string_view text, std::size_t blockBytes = std::string_view::npos)
        : m_text(text), m_blockBytes(blockBytes)
    {
    }
    [[nodiscard]] bool rewind() override
    {
        m_at = 0;
        return true;
    }
    [[nodiscard]] std::string_view nextBlock() override
    {
        const std::string_view block = m_text.substr(m_at, m_blockBytes);
        m_at += block.size();
        return block;
    }
    [[nodiscard]] std::uint64_t size() const override { return m_text.size(); }
    [[nodiscard]] std::optional<Problem> problem() const override { return std::nullopt; }

private:
    std::string_view m_text;
    std::size_t m_blockBytes;
    std::size_t m_at = 0;
};

// An open data file, read 64 KiB at a time; more than maxBytes is refused as readTextFile
// refuses it (a file that grows while it is read), and so is a file whose size or time of
// change differs, at the end of a pass, from when it was opened: the reader takes the file in
// several passes, which must all read the same text.
class FileInput final : public Input {
public:
    FileInput(OpenDataFile file, std::string name, std::size_t maxBytes, std::string_view limit);
    [[nodiscard]] bool rewind() override;
    [[nodiscard]] std::string_view nextBlock() override;
    [[nodiscard]] std::uint64_t size() const override { return m_file.size(); }
    [[nodiscard]] std::optional<Problem> problem() const override { return m_problem; }

private:
    // What tells that a file was written: its size and the time of its last change.
    struct Stamp {
        std::int64_t size = 0;
        std::int64_t seconds = 0;
        std::int64_t nanoseconds = 0;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };
    [[nodiscard]] std::optional<Stamp> stamp() const;

    OpenDataFile m_file;
    std::string m_name;
    std::size_t m_maxBytes;
    std::string m_limit;
    std::uint64_t m_read = 0;
    std::optional<Problem> m_problem;
    std::optional<Stamp> m_opened;
    std::array<char, 65536> m_buffer{};
};

// Hands the parser an input's bytes one at a time, counting the line feeds it passed.
class BlockReader {
public:
    explicit BlockReader(Input& input) : m_input(input) { refill(); }
    [[nodiscard]] bool atEnd() const { return m_at == m_end; }
    [[nodiscard]] const char& current() const { return *m_at; }
    void advance()
    {
        if (*m_at == '\n')
            ++m_lineFeeds;
        if (++m_at == m_end)
            refill();
    }
    // The line of the byte after the last one taken (a key holds no line feed, so its line).
    [[nodiscard]] std::int64_t line() const { return m_lineFeeds + 1; }
    // The bytes still to come, as the input's size tells them.
    [[nodiscard]] std::uint64_t remaining() const
    {
        const std::uint64_t taken = m_before + static_cast<std::uint64_t>(m_at - m_begin);
        return taken < m_input.size() ? m_input.size() - taken : 0;
    }

private:
    void refill()
    {
        m_before += static_cast<std::uint64_t>(m_end - m_begin);
        const std::string_view block = m_input.nextBlock();
        m_begin = m_at = block.data();
        m_end = block.data() + block.size();
    }

    Input& m_input;
    const char* m_begin = nullptr;
    const char* m_at = nullptr;
    const char* m_end = nullptr;
    std::uint64_t m_before = 0; // bytes of the blocks before this one
    std::int64_t m_lineFeeds = 0;
};

// A BlockReader as the input iterator the library's parser reads; all copies share the
// reader, and one made from no reader stands for the end.
class ReaderChar {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    explicit ReaderChar(BlockReader* reader) : m_reader(reader) {}
    reference operator*() const { return m_reader->current(); }
    ReaderChar& operator++()
    {
        m_reader->advance();
        return *this;
    }
    ReaderChar operator++(int)
    {
        ReaderChar before = *this;
        ++*this;
        return before;
    }
    friend bool operator==(const ReaderChar& a, const ReaderChar& b) { return a.atEnd() == b.atEnd(); }

private:
    [[nodiscard]] bool atEnd() const { return m_reader == nullptr || m_reader->atEnd(); }
    BlockReader* m_reader;
};

// Reads the json format from input, with the checks and messages readJsonText describes.
[[nodiscard]] Expected<JsonInstance> readInstance(Input& input, const std::string& name, int largestN);

} // namespace stablematch::json
