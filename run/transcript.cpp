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
    ++m_generation;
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
                       static_cast<std::uint32_t>(block.size()),
                       static_cast<std::uint32_t>(m_open.size())});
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
    auto past = first;
    while (past != m_lines.end() && past->block == dropped)
        ++past;
    m_droppedLines += static_cast<std::size_t>(past - first);
    m_lines.erase(first, past);
    m_bytes -= m_blocks[1].capacity();
    m_blocks.erase(m_blocks.begin() + 1);
    ++m_droppedBlocks;
    ++m_generation;
}

std::string_view Transcript::line(std::size_t i) const
{
    const LineRef& ref = m_lines.at(i);
    const std::size_t block = ref.block == 0 ? 0 : ref.block - m_droppedBlocks;
    return std::string_view(m_blocks[block]).substr(ref.offset, ref.length);
}

void Transcript::writeTo(std::ostream& out) const
{
    for (const std::string& block : m_blocks)
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
    out << m_open;
}

std::string Transcript::text() const
{
    std::ostringstream out;
    writeTo(out);
    return std::move(out).str();
}

} // namespace stablematch
