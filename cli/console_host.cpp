#include "cli/console_host.h"

#include <ostream>

namespace stablematch {

ConsoleHost::ConsoleHost(std::string matrixSize, std::string maxSwaps, std::string fileName, std::ostream& out,
                         std::ostream& messages, const std::atomic<bool>* stop)
    : m_matrixSize(std::move(matrixSize)), m_maxSwaps(std::move(maxSwaps)), m_fileName(std::move(fileName)), m_out(out),
      m_messages(messages), m_stop(stop)
{
    m_transcript.streamTo([this](std::string_view line) { m_out << line << '\n'; });
}

bool ConsoleHost::isEnding() const { return m_ending || (m_stop != nullptr && m_stop->load()) || !m_out; }

std::string ConsoleHost::boxText(Box box) const
{
    switch (box) {
    case Box::MatrixSize:
        return m_matrixSize;
    case Box::MaxSwaps:
        return m_maxSwaps;
    case Box::FileName:
        return m_fileName;
    }
    return {};
}

void ConsoleHost::showCount(CountLabel label, int count)
{
    (label == CountLabel::OurAlgorithm ? m_ourCount : m_galeShapleyCount) = count;
}

Answer ConsoleHost::askOkCancel(const std::string& prompt, const std::string& /*title*/, Answer /*onEscape*/)
{
    m_messages << prompt << " (no one can answer on the console: Cancel)\n";
    return Answer::Cancel;
}

void ConsoleHost::showMessage(const std::string& prompt, const std::string& title)
{
    m_messages << title << ": " << prompt << '\n';
}

void ConsoleHost::reportProblem(const std::string& message) { m_messages << message << '\n'; }

std::string ConsoleHost::labelText(CountLabel label) const
{
    const std::optional<int>& count = label == CountLabel::OurAlgorithm ? m_ourCount : m_galeShapleyCount;
    return count ? std::to_string(*count) : std::string();
}

} // namespace stablematch
