#include "ui/space_plays.h"

#include <QAbstractButton>
#include <QApplication>
#include <QShortcut>

namespace stablematch {

void makeSpacePlay(QWidget& page, QAbstractButton& play)
{
    // A shortcut of the page and its children comes before the focused control's own use of
    // the key, and covers controls added to the page later.
    auto* space = new QShortcut(QKeySequence(Qt::Key_Space), &page);
    space->setContext(Qt::WidgetWithChildrenShortcut);
    space->setAutoRepeat(false);
    QObject::connect(space, &QShortcut::activated, &play, [&play] {
        auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        if (button != nullptr && button != &play) {
            button->animateClick();
            return;
        }
        if (play.isEnabled())
            play.click();
    });
}

} // namespace stablematch
