#pragma once

#include <QLabel>

namespace stablematch {

// A label of a fixed number of lines that never cuts its text off: the text wraps at word
// boundaries, and when it needs more lines than the label has, the last line ends in "…"
// and the tooltip gives the whole text. text() is what is shown, fullText() what was set.
class ElidedLabel final : public QLabel {
    Q_OBJECT

public:
    explicit ElidedLabel(int lines, QWidget* parent = nullptr);

    void setFullText(const QString& text);
    // How many lines the label keeps (its height follows).
    void setLineCount(int lines);
    [[nodiscard]] const QString& fullText() const { return m_fullText; }
    // Whether the text shown is shorter than the whole text.
    [[nodiscard]] bool isElided() const { return text() != m_fullText; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fit();

    int m_lines;
    QString m_fullText;
};

} // namespace stablematch
