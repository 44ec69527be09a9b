#pragma once

#include "engine/problem.h"

#include <QAbstractScrollArea>

#include <cstdint>
#include <string>

namespace stablematch {

class Transcript;

// The results area: a read-only, scrollable view of the transcript that paints only the
// lines in sight, so that a run of 65,000 lines costs no more to show than one of ten. Text
// can be selected with the mouse or Ctrl+A, copied with Ctrl+C, and the whole transcript
// saved from the context menu.
class TranscriptView final : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit TranscriptView(const Transcript& transcript, QWidget* parent = nullptr);

    // Takes in what the transcript gained or lost since the last call. While following, the
    // view keeps the newest line in sight; it follows whenever it is scrolled to the end and
    // stops when the user scrolls up. Lines let go of during a long run change neither: the
    // lines in sight stay in sight (or the gap line, when they were let go of). A cleared
    // transcript starts again at the top, following.
    void refresh();
    [[nodiscard]] bool isFollowing() const { return m_following; }

    // The lines in sight, one a line, as a screen reader reads the view (see
    // reader_accessible.h); empty before the first line.
    [[nodiscard]] QString textInSight() const;

    void selectAll();
    [[nodiscard]] QString selectedText() const;
    [[nodiscard]] bool hasSelection() const { return m_anchor != m_cursor; }
    // Writes the header, the whole transcript, then the footer, to a file through the safe writer.
    [[nodiscard]] Expected<void> saveTo(const QString& fileName) const;
    // What a saved file starts with, so that it makes sense on its own (see resultsHeader);
    // empty for nothing.
    void setSaveHeader(std::string header) { m_saveHeader = std::move(header); }
    [[nodiscard]] const std::string& saveHeader() const { return m_saveHeader; }
    // What a saved file ends with after the transcript (the analysis of the run); empty for nothing.
    void setSaveFooter(std::string footer) { m_saveFooter = std::move(footer); }
    // Asks for a file name and saves there; a failure is reported through problem.
    void saveWithDialog();
    void copySelection() const;
    // What the empty view says, in the palette's placeholder colour, until the first line
    // comes; it is not part of the transcript and is never copied or saved.
    void setPlaceholderText(const QString& text);
    [[nodiscard]] const QString& placeholderText() const { return m_placeholder; }

signals:
    // A file could not be written: the message a user reads, for the window to show.
    void problem(const QString& message);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A place in the text: a line and a character position within it.
    struct Position {
        qsizetype line = 0;
        qsizetype column = 0;
        friend bool operator==(const Position&, const Position&) = default;
        friend auto operator<=>(const Position&, const Position&) = default;
    };

    [[nodiscard]] QString lineText(qsizetype line) const;
    [[nodiscard]] Position positionAt(const QPoint& point) const;
    [[nodiscard]] qsizetype lineCount() const;
    // The lines that may be painted, selected or copied right now.
    [[nodiscard]] qsizetype shownLines() const;
    [[nodiscard]] int lineHeight() const;
    // Where a line known before lines were let go of stands now.
    [[nodiscard]] qsizetype lineAfterDrop(qsizetype line, std::size_t newlyDropped, bool hadGap) const;
    void takeInDrop();
    void updateScrollBars();
    // Tells a screen reader that the lines in sight changed.
    void announceText();

    const Transcript& m_transcript;
    std::string m_saveHeader;
    std::string m_saveFooter;
    QString m_placeholder;
    std::uint64_t m_generation = 0;
    std::uint64_t m_clears = 0;
    std::size_t m_knownDropped = 0;
    bool m_adjusting = false; // the view itself is moving the scroll bar, not the user
    qsizetype m_knownLines = 0;
    qsizetype m_widestChars = 0; // the longest line so far, in characters
    int m_contentWidth = 0;
    bool m_following = true;
    Position m_anchor;
    Position m_cursor;
};

} // namespace stablematch
