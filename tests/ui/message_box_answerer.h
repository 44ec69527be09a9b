#pragma once

#include "ui/window_support.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <deque>
#include <functional>

namespace stablematch::testing {

// Answers the window's modal message boxes as a user would, in the order given, and keeps
// each box's title and text. A box for which no answer is left is closed with the title bar's
// close button, which a box counts as its escape button.
class MessageBoxAnswerer : public QObject {
public:
    enum class Action { Ok, Cancel, Close };

    struct Seen {
        QString title;
        QString text;
        QString shown; // the text as the box shows it: its markup applied when Qt takes it for rich text
    };

    MessageBoxAnswerer()
    {
        connect(&m_timer, &QTimer::timeout, this, &MessageBoxAnswerer::poll);
        m_timer.start(5);
    }

    void queue(Action action) { m_actions.push_back(action); }

    std::vector<Seen> seen;
    // Chooses the answer when none is queued; without it such a box is closed.
    std::function<Action()> choose;
    // Called with the box open, before it is answered: what the test checks or does meanwhile.
    // A box it closes is left as it answered it.
    std::function<void()> whileOpen;

private:
    void poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        seen.push_back({box->windowTitle(), box->text(), shownText(box->text(), box->textFormat())});
        if (whileOpen)
            whileOpen();
        if (!box->isVisible())
            return; // whileOpen answered it
        const Action action = !m_actions.empty() ? m_actions.front() : choose ? choose() : Action::Close;
        if (!m_actions.empty())
            m_actions.pop_front();
        // A box with OK only has no Cancel button: that answer closes it instead.
        QAbstractButton* button = box->button(action == Action::Ok ? QMessageBox::Ok : QMessageBox::Cancel);
        if (action == Action::Close || button == nullptr)
            box->close();
        else
            button->click();
    }

    QTimer m_timer;
    std::deque<Action> m_actions;
};

} // namespace stablematch::testing
