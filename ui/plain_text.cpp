#include "ui/plain_text.h"

#include <QTextDocument>

#include <string>

namespace stablematch {

namespace {

constexpr char16_t FirstStrongIsolate = 0x2068;
constexpr char16_t LeftToRightIsolate = 0x2066;
constexpr char16_t PopDirectionalIsolate = 0x2069;

// One line of the text (no paragraph separator in it), isolated when it needs to be. The
// isolates the line itself leaves open are closed, and the ones it closes without opening are
// given an opening first, so that the closing isolate added here matches the opening one.
QString isolatedLine(const QString& line)
{
    bool directional = false;
    qsizetype open = 0;
    qsizetype unopened = 0;
    for (const char32_t c : line.toStdU32String()) {
        switch (QChar::direction(c)) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirPDF:
            directional = true;
            break;
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
            directional = true;
            ++open;
            break;
        case QChar::DirPDI:
            directional = true;
            if (open > 0)
                --open;
            else
                ++unopened;
            break;
        default:
            break;
        }
    }
    if (!directional)
        return line;
    return QChar(FirstStrongIsolate) + QString(unopened, QChar(LeftToRightIsolate)) + line
           + QString(open, QChar(PopDirectionalIsolate)) + QChar(PopDirectionalIsolate);
}

} // namespace

QString plainToolTip(const QString& text) { return Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal); }

QString inSentence(const QString& whole)
{
    QString text = whole;
    if (const std::u32string characters = whole.toStdU32String(); characters.size() > LongestInSentence) {
        constexpr std::size_t Tail = 19;
        constexpr std::size_t Head = LongestInSentence - Tail - 1;
        text = QString::fromStdU32String(characters.substr(0, Head)) + QChar(0x2026)
               + QString::fromStdU32String(characters.substr(characters.size() - Tail));
    }
    // A paragraph separator ends every isolate and override: each line is isolated on its own.
    QString lines;
    qsizetype start = 0;
    for (qsizetype at = 0; at <= text.size(); ++at) {
        if (at < text.size() && text.at(at).direction() != QChar::DirB)
            continue;
        lines += isolatedLine(text.mid(start, at - start));
        if (at < text.size())
            lines += text.at(at);
        start = at + 1;
    }
    return lines;
}

QString countedText(long long count, const QString& one, const QString& many) { return (count == 1 ? one : many).arg(count); }

} // namespace stablematch
