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
        m_blocks.emplace_back();
        m_blocks.back().reserve(std::max(BlockSize, needed));
    }
    std::string& block = m_blocks.back();
    m_lines.push_back({static_cast<std::uint32_t>(m_blocks.size() - 1),
                       static_cast<std::uint32_t>(block.size()),
                       static_cast<std::uint32_t>(m_open.size())});
    block.append(m_open);
    block.push_back('\n');
    m_open.clear();
}

std::string_view Transcript::line(std::size_t i) const
{
    const LineRef& ref = m_lines.at(i);
    return std::string_view(m_blocks[ref.block]).substr(ref.offset, ref.length);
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
