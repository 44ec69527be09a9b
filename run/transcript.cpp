#include "run/transcript.h"

#include <algorithm>
#include <charconv>
#include <ostream>
#include <sstream>

namespace stablematch {

namespace {
constexpr std::size_t BlockSize = std::size_t{1} << 20;
}

void Transcript::clearTranscript()
{
    m_blocks.clear();
    m_lines.clear();
    m_open.clear();
    m_bytes = 0;
    m_droppedLines = 0;
    m_droppedBlocks = 0;
    m_firstBlockLines = 0;
    m_gap.clear();
    ++m_generation;
    ++m_clears;
}

void Transcript::printText(std::string_view text)
{
    m_open.append(text);
    endLine();
}

void Transcript::printValue(int value)
{
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    if (value >= 0)
        m_open.push_back(' ');
    m_open.append(digits, result.ptr);
    m_open.push_back(' ');
}

void Transcript::endLine()
{
    if (m_sink) {
        m_sink(m_open);
        m_open.clear();
        return;
    }
    const std::size_t needed = m_open.size() + 1;
    if (m_blocks.empty() || m_blocks.back().capacity() - m_blocks.back().size() < needed) {
        const std::size_t capacity = std::max(BlockSize, needed);
        while (m_blocks.size() > 1 && m_bytes + capacity > m_maxBytes)
            dropOldestBlock();
        m_blocks.emplace_back();
        m_blocks.back().reserve(capacity);
        m_bytes += m_blocks.back().capacity();
    }
    std::string& block = m_blocks.back();
    const std::size_t index = m_blocks.size() - 1;
    m_lines.push_back({static_cast<std::uint32_t>(index == 0 ? 0 : index + m_droppedBlocks),
                       static_cast<std::uint32_t>(block.size()), static_cast<std::uint32_t>(m_open.size())});
    block.append(m_open);
    block.push_back('\n');
    m_open.clear();
}

// Lets go of the block after the first, and of the lines it holds.
void Transcript::dropOldestBlock()
{
    const std::uint32_t dropped = m_droppedBlocks + 1;
    auto first = m_lines.begin();
    while (first != m_lines.end() && first->block == 0)
        ++first;
    m_firstBlockLines = static_cast<std::size_t>(first - m_lines.begin());
    auto past = first;
    while (past != m_lines.end() && past->block == dropped)
        ++past;
    m_droppedLines += static_cast<std::size_t>(past - first);
    m_gap = gapLine(m_droppedLines);
    m_lines.erase(first, past);
    m_bytes -= m_blocks[1].capacity();
    m_blocks.erase(m_blocks.begin() + 1);
    ++m_droppedBlocks;
    ++m_generation;
}

std::string Transcript::gapLine(std::size_t droppedLines)
{
    return "[... " + std::to_string(droppedLines)
           + " lines let go of here to keep the memory in bounds; the run goes on below ...]";
}

std::string_view Transcript::line(std::size_t i) const
{
    if (m_droppedLines > 0 && i >= m_firstBlockLines) {
        if (i == m_firstBlockLines)
            return m_gap;
        --i;
    }
    const LineRef& ref = m_lines.at(i);
    const std::size_t block = ref.block == 0 ? 0 : ref.block - m_droppedBlocks;
    return std::string_view(m_blocks[block]).substr(ref.offset, ref.length);
}

void Transcript::writeTo(std::ostream& out) const
{
    for (std::size_t block = 0; block < m_blocks.size(); ++block) {
        if (block == 1 && m_droppedLines > 0)
            out << m_gap << '\n';
        out.write(m_blocks[block].data(), static_cast<std::streamsize>(m_blocks[block].size()));
    }
    out << m_open;
}

std::string Transcript::text() const
{
    std::ostringstream out;
    writeTo(out);
    return std::move(out).str();
}

} // namespace stablematch
