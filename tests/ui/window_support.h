#pragma once

// What every test of the real window needs: its controls by name, a click, typing into a
// box, and a window shown with a temporary folder for what the test writes.
#include "support/temp_folder.h"
#include "ui/form1.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolTip>

#include <memory>

namespace stablematch::testing {

// The control of that name and type; the test stops at once when there is none.
template <class Control>
Control* control(const QWidget& form, const char* name)
{
    auto* found = form.findChild<Control*>(QString::fromLatin1(name));
    if (found == nullptr)
        qFatal("no control %s", name);
    return found;
}

inline void click(const QWidget& form, const char* name) { QTest::mouseClick(control<QPushButton>(form, name), Qt::LeftButton); }

// Replaces a box's text as a user would: select it all, delete, type.
inline void typeInto(const QWidget& form, const char* name, const QString& value)
{
    auto* box = control<QLineEdit>(form, name);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, value);
}

// Text as a reader sees it in a widget that shows text in that format: with its markup applied
// (an image as U+FFFC, a line break as a new line) when Qt takes it for rich text.
inline QString shownText(const QString& text, Qt::TextFormat format)
{
    const bool rich = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
    return rich ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

inline QString shownText(const QLabel& label) { return shownText(label.text(), label.textFormat()); }

// The tooltip the widget shows for the mouse at a point (for an item view, its viewport's
// point), as a reader sees it; empty when it shows none.
inline QString toolTipShownAt(QWidget& widget, QPoint at)
{
    QToolTip::hideText();
    QHelpEvent help(QEvent::ToolTip, at, widget.mapToGlobal(at));
    QApplication::sendEvent(&widget, &help);
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* tip = qobject_cast<QLabel*>(top);
        if (tip != nullptr && tip->objectName() == QLatin1String("qtooltip_label") && tip->isVisible())
            return shownText(*tip);
    }
    return {};
}

// A new window, shown and exposed, and a temporary folder: what each test's init opens and
// its cleanup closes, the window first.
struct OpenWindow {
    std::unique_ptr<TempFolder> folder;
    std::unique_ptr<Form1> form;

    [[nodiscard]] bool open()
    {
        folder = std::make_unique<TempFolder>();
        form = std::make_unique<Form1>();
        form->show();
        return QTest::qWaitForWindowExposed(form.get());
    }

    void close()
    {
        form.reset();
        folder.reset();
    }
};

} // namespace stablematch::testing
