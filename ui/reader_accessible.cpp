/*
 * Supplies accessibility interfaces for three kinds of widget through a factory that picks them by
 * class name. The transcript view is presented as read-only, multi-line text made of the lines in
 * sight. The blocking chart adds its readerValue to its Value and Description. Splitter handles
 * get a name and a direction-dependent description when they have none of their own.
 * installReaderAccessibility registers the factory with QAccessible, and repeat calls do not
 * register it again.
 */
#include "ui/reader_accessible.h"

#include "ui/blocking_chart.h"
#include "ui/transcript_view.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QSplitter>
#include <QSplitterHandle>

namespace stablematch {

namespace {

// The lines in sight as read-only text. Offsets count within those lines, so a reader reads
// what a sighted user sees, and the view's own keys scroll it.
class TranscriptAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // The EditableText role together with the text interface and the read-only state lets a screen
    // reader walk the text line by line.
    explicit TranscriptAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Screen readers request the text interface through interface_cast; every other interface
        // comes from the widget base.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        return state;
    }

    [[nodiscard]] QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return shown();
        return QAccessibleWidget::text(kind);
    }

    // QAccessibleTextInterface: no selection or caret of its own, the text in sight.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    [[nodiscard]] int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    [[nodiscard]] int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    [[nodiscard]] QString text(int startOffset, int endOffset) const override
    {
        const QString all = shown();
        const int start = std::clamp(startOffset, 0, static_cast<int>(all.size()));
        const int end = endOffset < 0 ? static_cast<int>(all.size()) : std::clamp(endOffset, start, static_cast<int>(all.size()));
        return all.mid(start, end - start);
    }
    [[nodiscard]] int characterCount() const override { return static_cast<int>(shown().size()); }
    // No geometry per character is offered: an empty rectangle, and −1 for any point.
    [[nodiscard]] QRect characterRect(int) const override { return {}; }
    [[nodiscard]] int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    [[nodiscard]] QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    // The cast holds because the factory only builds this interface for a widget whose class name
    // is stablematch::TranscriptView.
    [[nodiscard]] QString shown() const { return static_cast<const TranscriptView*>(widget())->textInSight(); }
};

class ChartAccessible final : public QAccessibleWidget {
public:
    explicit ChartAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Chart) {}

    [[nodiscard]] QString text(QAccessible::Text kind) const override
    {
        const QString value = static_cast<const BlockingChart*>(widget())->readerValue();
        if (kind == QAccessible::Value)
            return value;
        const QString text = QAccessibleWidget::text(kind);
        // The chart's value is appended to its own description, so one reading of the description
        // carries both.
        if (kind == QAccessible::Description && !value.isEmpty())
            return BlockingChart::tr("%1 Shown: %2.").arg(text, value);
        return text;
    }
};

class SplitterHandleAccessible final : public QAccessibleWidget {
public:
    explicit SplitterHandleAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Separator) {}

    [[nodiscard]] QString text(QAccessible::Text kind) const override
    {
        const QString own = QAccessibleWidget::text(kind);
        // A name or description set on the handle itself takes precedence over these defaults.
        if (!own.isEmpty())
            return own;
        const bool vertical = static_cast<const QSplitterHandle*>(widget())->orientation() == Qt::Vertical;
        if (kind == QAccessible::Name)
            return BlockingChart::tr("Splitter handle");
        if (kind == QAccessible::Description)
            return vertical ? BlockingChart::tr("Drag up or down to share the height between the parts above and below")
                            : BlockingChart::tr("Drag left or right to share the width between the parts beside it");
        return own;
    }
};

QAccessibleInterface* readerAccessibleFactory(const QString& className, QObject* object)
{
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // className is the Qt meta-object class name, namespace included, so a rename of the class
    // must also change the matching string.
    if (className == QLatin1String("stablematch::TranscriptView"))
        return new TranscriptAccessible(widget);
    if (className == QLatin1String("stablematch::BlockingChart"))
        return new ChartAccessible(widget);
    if (className == QLatin1String("QSplitterHandle"))
        return new SplitterHandleAccessible(widget);
    // Returning null leaves every other widget to Qt's own accessible interfaces.
    return nullptr;
}

} // namespace

void installReaderAccessibility()
{
    // A function-local static is initialised once, so the factory is registered exactly once
    // however often this is called.
    static const bool installed = [] {
        QAccessible::installFactory(readerAccessibleFactory);
        return true;
    }();
    (void)installed;
}

} // namespace stablematch
