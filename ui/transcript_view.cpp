#include "ui/transcript_view.h"

#include "datafile/safe_file.h"
#include "run/transcript.h"
#include "ui/reader_accessible.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

namespace stablematch {

namespace {
constexpr int Margin = 4;
}

TranscriptView::TranscriptView(const Transcript& transcript, QWidget* parent)
    : QAbstractScrollArea(parent), m_transcript(transcript), m_generation(transcript.generation()), m_clears(transcript.clears()),
      m_knownDropped(transcript.droppedLines())
{
    installReaderAccessibility();
    setFocusPolicy(Qt::ClickFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Scrolling to the end starts following the newest line; scrolling up stops it. Only the
    // user's moves count: a range that shrinks as lines are let go of also moves the value.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (!m_adjusting)
            m_following = value >= verticalScrollBar()->maximum();
        announceText();
    });
    refresh();
}

qsizetype TranscriptView::lineCount() const { return static_cast<qsizetype>(m_transcript.lineCount()); }

qsizetype TranscriptView::shownLines() const
{
    // Between a clear (or lines let go of) and the next refresh the lines taken in are gone:
    // until then there is nothing to show.
    if (m_transcript.generation() != m_generation)
        return 0;
    return std::min(m_knownLines, lineCount());
}

int TranscriptView::lineHeight() const { return fontMetrics().lineSpacing(); }

QString TranscriptView::lineText(qsizetype line) const
{
    const std::string_view text = m_transcript.line(static_cast<std::size_t>(line));
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

qsizetype TranscriptView::lineAfterDrop(qsizetype line, std::size_t newlyDropped, bool hadGap) const
{
    const auto gap = static_cast<qsizetype>(m_transcript.gapIndex());
    if (line < gap)
        return line;
    return std::max(gap, line - static_cast<qsizetype>(newlyDropped) + (hadGap ? 0 : 1));
}

// Lines after the first block were let go of: those that remain move up, and a gap line
// stands for the rest. The lines in sight and the selection move with them.
void TranscriptView::takeInDrop()
{
    const std::size_t newlyDropped = m_transcript.droppedLines() - m_knownDropped;
    const bool hadGap = m_knownDropped > 0;
    const qsizetype top = lineAfterDrop(verticalScrollBar()->value(), newlyDropped, hadGap);
    // A selection end whose line was let go of lands at the start of the gap line.
    const auto gap = static_cast<qsizetype>(m_transcript.gapIndex());
    for (Position* end : {&m_anchor, &m_cursor}) {
        const bool onGapLine = hadGap && end->line == gap;
        const qsizetype line = lineAfterDrop(end->line, newlyDropped, hadGap);
        if (end->line >= gap && line == gap && !onGapLine)
            end->column = 0;
        end->line = line;
    }
    m_knownLines = lineAfterDrop(m_knownLines, newlyDropped, hadGap);
    m_knownDropped = m_transcript.droppedLines();
    m_generation = m_transcript.generation();
    if (!m_following) {
        const QSignalBlocker quiet(verticalScrollBar());
        updateScrollBars();
        verticalScrollBar()->setValue(static_cast<int>(std::min<qsizetype>(top, INT_MAX)));
    }
}

void TranscriptView::refresh()
{
    if (m_transcript.clears() == m_clears && m_transcript.generation() != m_generation)
        takeInDrop();
    const bool cleared = m_transcript.generation() != m_generation;
    if (cleared) {
        m_generation = m_transcript.generation();
        m_clears = m_transcript.clears();
        m_knownDropped = m_transcript.droppedLines();
        m_knownLines = 0;
        m_widestChars = 0;
        m_contentWidth = 0;
        m_anchor = m_cursor = {};
        m_following = true;
        horizontalScrollBar()->setValue(0);
    }
    const qsizetype lines = lineCount();
    if (lines == m_knownLines && !cleared)
        return;
    // Lines of numbers are alike, so only a line with more characters than any before can
    // be wider: measuring just those keeps a long run from measuring every line.
    for (qsizetype line = m_knownLines; line < lines; ++line) {
        const auto chars = static_cast<qsizetype>(m_transcript.line(static_cast<std::size_t>(line)).size());
        if (chars > m_widestChars) {
            m_widestChars = chars;
            m_contentWidth = std::max(m_contentWidth, fontMetrics().horizontalAdvance(lineText(line)));
        }
    }
    m_knownLines = lines;
    updateScrollBars();
    viewport()->update();
    announceText();
}

QString TranscriptView::textInSight() const
{
    const qsizetype first = verticalScrollBar()->value();
    const qsizetype last = std::min(shownLines(), first + std::max(1, viewport()->height() / lineHeight()));
    QStringList lines;
    for (qsizetype line = first; line < last; ++line)
        lines << lineText(line);
    return lines.join(QLatin1Char('\n'));
}

void TranscriptView::announceText()
{
    // Made only while a screen reader listens: a run refreshes the view many times a second.
    if (!QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent changed(this, textInSight());
    QAccessible::updateAccessibility(&changed);
}

void TranscriptView::updateScrollBars()
{
    const int visibleLines = std::max(1, (viewport()->height() - Margin) / lineHeight());
    const auto total = static_cast<int>(std::min<qsizetype>(m_knownLines, INT_MAX));
    m_adjusting = true;
    verticalScrollBar()->setRange(0, std::max(0, total - visibleLines));
    m_adjusting = false;
    verticalScrollBar()->setPageStep(visibleLines);
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setRange(0, std::max(0, m_contentWidth + 2 * Margin - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(fontMetrics().averageCharWidth() * 4);
    if (m_following) {
        m_adjusting = true;
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
        m_adjusting = false;
    }
}

void TranscriptView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void TranscriptView::setPlaceholderText(const QString& text)
{
    m_placeholder = text;
    viewport()->update();
}

void TranscriptView::paintEvent(QPaintEvent* /*event*/)
{
    // Lines let go of since the last refresh: take that in now rather than show nothing.
    if (m_transcript.clears() == m_clears && m_transcript.generation() != m_generation)
        refresh();
    QPainter painter(viewport());
    const QFontMetrics metrics = fontMetrics();
    const int height = lineHeight();
    const int left = Margin - horizontalScrollBar()->value();
    const qsizetype first = verticalScrollBar()->value();
    const qsizetype last = std::min(shownLines(), first + viewport()->height() / height + 2);
    const Position start = std::min(m_anchor, m_cursor);
    const Position end = std::max(m_anchor, m_cursor);
    const QPalette& colors = palette();
    if (shownLines() == 0 && !m_placeholder.isEmpty()) {
        painter.setPen(colors.color(QPalette::PlaceholderText));
        painter.drawText(viewport()->rect().adjusted(Margin, Margin, -Margin, -Margin),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_placeholder);
        return;
    }

    for (qsizetype line = first; line < last; ++line) {
        const int top = Margin + static_cast<int>(line - first) * height;
        const QString text = lineText(line);
        if (start != end && line >= start.line && line <= end.line) {
            const qsizetype from = line == start.line ? start.column : 0;
            const qsizetype to = std::max(from, line == end.line ? std::min(end.column, text.size()) : text.size());
            const int x0 = left + metrics.horizontalAdvance(text.left(from));
            // A selection that runs on past the line end shows one blank's width there.
            const int x1 = left + metrics.horizontalAdvance(text.left(to))
                           + (line < end.line ? metrics.horizontalAdvance(' ') : 0);
            painter.fillRect(QRect(x0, top, x1 - x0, height), colors.highlight());
            painter.setPen(colors.color(QPalette::Text));
            painter.drawText(left, top + metrics.ascent(), text.left(from));
            painter.setPen(colors.color(QPalette::HighlightedText));
            painter.drawText(x0, top + metrics.ascent(), text.mid(from, to - from));
            painter.setPen(colors.color(QPalette::Text));
            painter.drawText(left + metrics.horizontalAdvance(text.left(to)), top + metrics.ascent(), text.mid(to));
        } else {
            painter.setPen(colors.color(QPalette::Text));
            painter.drawText(left, top + metrics.ascent(), text);
        }
    }
}

TranscriptView::Position TranscriptView::positionAt(const QPoint& point) const
{
    if (shownLines() == 0)
        return {};
    const qsizetype line = verticalScrollBar()->value() + std::max(0, point.y() - Margin) / lineHeight();
    if (line >= shownLines()) {
        const qsizetype lastLine = shownLines() - 1;
        return {lastLine, static_cast<qsizetype>(m_transcript.line(static_cast<std::size_t>(lastLine)).size())};
    }
    const QString text = lineText(line);
    const int x = point.x() - Margin + horizontalScrollBar()->value();
    const QFontMetrics metrics = fontMetrics();
    qsizetype column = 0;
    int advance = 0;
    while (column < text.size()) {
        const int width = metrics.horizontalAdvance(text.at(column));
        if (advance + width / 2 > x)
            break;
        advance += width;
        ++column;
    }
    return {line, column};
}

void TranscriptView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    m_cursor = positionAt(event->position().toPoint());
    if (!(event->modifiers() & Qt::ShiftModifier))
        m_anchor = m_cursor;
    viewport()->update();
}

void TranscriptView::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    m_cursor = positionAt(event->position().toPoint());
    // Dragging past the top or bottom edge scrolls the text along.
    if (event->position().y() < 0)
        verticalScrollBar()->setValue(verticalScrollBar()->value() - 1);
    else if (event->position().y() > viewport()->height())
        verticalScrollBar()->setValue(verticalScrollBar()->value() + 1);
    viewport()->update();
}

void TranscriptView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click selects the whole line: a matching or a matrix row.
    const Position at = positionAt(event->position().toPoint());
    if (shownLines() == 0)
        return;
    m_anchor = {at.line, 0};
    m_cursor = {at.line,
                shownLines() == 0 ? 0 : static_cast<qsizetype>(m_transcript.line(static_cast<std::size_t>(at.line)).size())};
    viewport()->update();
}

void TranscriptView::selectAll()
{
    // From the first line to the start of the line after the last, so that a copy ends
    // with the last line's line break, exactly like the saved file.
    m_anchor = {};
    m_cursor = {shownLines(), 0};
    viewport()->update();
}

QString TranscriptView::selectedText() const
{
    const Position start = std::min(m_anchor, m_cursor);
    const Position end = std::max(m_anchor, m_cursor);
    QString text;
    for (qsizetype line = start.line; line <= end.line && line < shownLines(); ++line) {
        const QString content = lineText(line);
        const qsizetype from = line == start.line ? start.column : 0;
        const qsizetype to = std::max(from, line == end.line ? std::min(end.column, content.size()) : content.size());
        text += content.mid(from, to - from);
        if (line < end.line)
            text += QLatin1Char('\n');
    }
    return text;
}

void TranscriptView::copySelection() const
{
    if (hasSelection())
        QApplication::clipboard()->setText(selectedText());
}

Expected<void> TranscriptView::saveTo(const QString& fileName) const
{
    return writeFileSafely(fileName.toStdString(), m_saveHeader + m_transcript.text() + m_saveFooter);
}

void TranscriptView::saveWithDialog()
{
    const QString fileName = QFileDialog::getSaveFileName(this, tr("Save Results"), QStringLiteral("results.txt"),
                                                          tr("Text files (*.txt);;All files (*)"));
    if (fileName.isEmpty())
        return;
    if (const Expected<void> saved = saveTo(fileName); !saved)
        emit problem(QString::fromStdString(saved.error().message));
}

void TranscriptView::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else if (event->matches(QKeySequence::Copy)) {
        copySelection();
    } else if (event->matches(QKeySequence::MoveToStartOfDocument)) {
        verticalScrollBar()->setValue(0);
    } else if (event->matches(QKeySequence::MoveToEndOfDocument)) {
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    } else {
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void TranscriptView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    QAction* copy = menu.addAction(tr("&Copy"), this, &TranscriptView::copySelection);
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(hasSelection());
    menu.addAction(tr("Select &All"), this, &TranscriptView::selectAll)->setShortcut(QKeySequence::SelectAll);
    menu.addSeparator();
    // Saving writes the transcript itself, whatever the view has taken in so far.
    QAction* save = menu.addAction(tr("&Save Results As..."), this, &TranscriptView::saveWithDialog);
    save->setShortcut(QKeySequence::Save); // the window's shortcut; shown here so that it can be found
    save->setEnabled(m_transcript.lineCount() > 0);
    menu.exec(event->globalPos());
}

} // namespace stablematch
