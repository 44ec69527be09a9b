#include "datafile/json_stream.h"

#include "datafile/instance_format.h"
#include "datafile/json_builder.h"
#include "datafile/value_reader.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace stablematch::json {

FileInput::FileInput(OpenDataFile file, std::string name, std::size_t maxBytes, std::string_view limit)
    : m_file(std::move(file)), m_name(std::move(name)), m_maxBytes(maxBytes), m_limit(limit), m_opened(stamp())
{
}

std::optional<FileInput::Stamp> FileInput::stamp() const
{
    struct stat info {};
    if (::fstat(m_file.descriptor(), &info) != 0)
        return std::nullopt;
    return Stamp{info.st_size, info.st_mtim.tv_sec, info.st_mtim.tv_nsec};
}

bool FileInput::rewind()
{
    m_read = 0;
    if (::lseek(m_file.descriptor(), 0, SEEK_SET) == 0)
        return true;
    m_problem = cannotRead(m_name, errno);
    return false;
}

std::string_view FileInput::nextBlock()
{
    if (m_problem)
        return {};
    for (;;) {
        const ssize_t got = ::read(m_file.descriptor(), m_buffer.data(), m_buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            m_problem = cannotRead(m_name, errno);
            return {};
        }
        if (got == 0 && stamp() != m_opened) {
            m_problem = Problem{"Cannot read the data file '" + m_name
                                + "': it changed while it was read. Read it again once it is saved."};
            return {};
        }
        m_read += static_cast<std::uint64_t>(got);
        if (m_read > m_maxBytes) {
            m_problem = grewBeyond(m_name, m_maxBytes, m_limit);
            return {};
        }
        return {m_buffer.data(), static_cast<std::size_t>(got)};
    }
}

namespace {

// Refuses a byte-order mark other than UTF-8's. The mark is gathered from as many blocks as
// it spans, since an input may hand out blocks of any size.
Expected<void> checkByteOrderMark(Input& input, const std::string& name)
{
    constexpr std::size_t LongestMark = 4;
    if (!input.rewind())
        return std::unexpected(*input.problem());
    std::string first;
    for (std::string_view block = input.nextBlock(); !block.empty() && first.size() < LongestMark; block = input.nextBlock())
        first += block.substr(0, LongestMark - first.size());
    if (const std::optional<Problem> problem = input.problem())
        return std::unexpected(*problem);
    values::MemorySource start(first);
    return values::skipByteOrderMark(start, name);
}

// What is refused before the text is parsed: a byte-order mark other than UTF-8's, a zero
// byte (UTF-16 text without a mark), and more bytes outside the text in double quotes than
// the values of an instance of the largest size take. The names may take as much room as they
// like (within the file's bound); the rest is bounded before anything is kept of it.
Expected<void> checkBytes(Input& input, const std::string& name, int largestN)
{
    if (const Expected<void> mark = checkByteOrderMark(input, name); !mark)
        return mark;
    if (!input.rewind())
        return std::unexpected(*input.problem());
    std::int64_t lineFeeds = 0;
    std::uint64_t outside = 0;
    bool inString = false;
    bool escaped = false;
    for (std::string_view block = input.nextBlock(); !block.empty(); block = input.nextBlock()) {
        if (const void* zero = std::memchr(block.data(), '\0', block.size()); zero != nullptr) {
            const auto before = static_cast<std::size_t>(static_cast<const char*>(zero) - block.data());
            return fail(name + ", line " + std::to_string(lineFeeds + 1 + std::ranges::count(block.substr(0, before), '\n'))
                        + ": found a zero byte, so the file looks like UTF-16 text. " + values::SaveAsText);
        }
        lineFeeds += std::ranges::count(block, '\n');
        std::size_t at = 0;
        while (at < block.size()) {
            if (!inString) {
                // Outside text in double quotes, which is nearly all of a large instance.
                const std::size_t quote = block.find('"', at);
                const std::size_t end = quote == std::string_view::npos ? block.size() : quote;
                outside += end - at;
                at = end;
                if (quote != std::string_view::npos) {
                    inString = true;
                    ++at;
                }
                continue;
            }
            const char c = block[at++];
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        }
    }
    if (const std::optional<Problem> problem = input.problem())
        return std::unexpected(*problem);
    if (outside > largestValuesBytes(largestN))
        return fail(name + " holds " + std::to_string(outside) + " bytes besides its text in double quotes, more than the "
                    + std::to_string(largestValuesBytes(largestN)) + " that the values of " + std::to_string(largestN)
                    + " people take.");
    return {};
}

} // namespace

Expected<JsonInstance> readInstance(Input& input, const std::string& name, int largestN)
{
    if (const Expected<void> bytes = checkBytes(input, name, largestN); !bytes)
        return std::unexpected(bytes.error());
    InstanceBuilder builder(name, largestN);
    if (std::optional<Problem> problem = builder.read(input))
        return std::unexpected(std::move(*problem));
    if (builder.mustReadAgain()) {
        builder.startAgain();
        if (std::optional<Problem> problem = builder.read(input))
            return std::unexpected(std::move(*problem));
    }
    if (std::optional<Problem> problem = builder.problemInLists())
        return std::unexpected(std::move(*problem));
    return builder.take();
}

} // namespace stablematch::json
