#include "ui/elided_label.h"

#include <QEvent>
#include <QTextLayout>

namespace stablematch {

ElidedLabel::ElidedLabel(int lines, QWidget* parent) : QLabel(parent), m_lines(std::max(1, lines))
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setFixedHeight(m_lines * fontMetrics().lineSpacing() + 4);
}

void ElidedLabel::setFullText(const QString& text)
{
    m_fullText = text;
    fit();
}

void ElidedLabel::setLineCount(int lines)
{
    m_lines = std::max(1, lines);
    setFixedHeight(m_lines * fontMetrics().lineSpacing() + 4);
    fit();
}

void ElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    fit();
}

void ElidedLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        setFixedHeight(m_lines * fontMetrics().lineSpacing() + 4);
        fit();
    }
}

// Lays the text out at the label's width: the lines that fit are kept whole, the rest goes
// on the last line, elided at its end.
void ElidedLabel::fit()
{
    const int width = std::max(1, contentsRect().width());
    QTextLayout layout(m_fullText, font());
    layout.beginLayout();
    QList<QTextLine> lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << line;
    }
    layout.endLayout();
    QString shown = m_fullText;
    if (lines.size() > m_lines) {
        const QTextLine& last = lines[m_lines - 1];
        const QString kept = m_fullText.left(last.textStart());
        shown = kept + fontMetrics().elidedText(m_fullText.mid(last.textStart()), Qt::ElideRight, width - 2);
    }
    setText(shown);
    setToolTip(m_fullText);
    // A screen reader reads the whole text, not what fits.
    setAccessibleName(m_fullText);
}

} // namespace stablematch
