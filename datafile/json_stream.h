#pragma once

// How the json format is read (json_format.h): as a stream of blocks, whose values go straight
// into the instance's tables, so that the text never stands in memory whole.
#include "datafile/json_format.h"
#include "datafile/text_file.h"

#include <array>
#include <cstdint>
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

// Text in memory: one block.
class MemoryInput final : public Input {
public:
    explicit MemoryInput(std::string_view text) : m_text(text) {}
    [[nodiscard]] bool rewind() override
    {
        m_given = false;
        return true;
    }
    [[nodiscard]] std::string_view nextBlock() override
    {
        const bool first = !m_given;
        m_given = true;
        return first ? m_text : std::string_view();
    }
    [[nodiscard]] std::uint64_t size() const override { return m_text.size(); }
    [[nodiscard]] std::optional<Problem> problem() const override { return std::nullopt; }

private:
    std::string_view m_text;
    bool m_given = false;
};

// An open data file, read 64 KiB at a time; more than maxBytes is refused as readTextFile
// refuses it (a file that grows while it is read).
class FileInput final : public Input {
public:
    FileInput(OpenDataFile file, std::string name, std::size_t maxBytes, std::string_view limit);
    [[nodiscard]] bool rewind() override;
    [[nodiscard]] std::string_view nextBlock() override;
    [[nodiscard]] std::uint64_t size() const override { return m_file.size(); }
    [[nodiscard]] std::optional<Problem> problem() const override { return m_problem; }

private:
    OpenDataFile m_file;
    std::string m_name;
    std::size_t m_maxBytes;
    std::string m_limit;
    std::uint64_t m_read = 0;
    std::optional<Problem> m_problem;
    std::array<char, 65536> m_buffer{};
};

// Reads the json format from input, with the checks and messages readJsonText describes.
[[nodiscard]] Expected<JsonInstance> readInstance(Input& input, const std::string& name, int largestN);

} // namespace stablematch::json
