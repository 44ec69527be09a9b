// The window's keyboard and scrolling: the Tab order through the designed controls and the
// added ones, Enter on a button, and the controls scrolling when the window is shorter than
// the form.
#include "ui/form1.h"

#include "ui/analysis_panel.h"
#include "ui/form_layout.h"
#include "ui/gale_shapley_page.h"
#include "ui/lattice_page.h"
#include "ui/matching_panel.h"
#include "ui/transcript_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QWheelEvent>

namespace stablematch {

void Form1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int range = m_layout->scrollRange(height());
    {
        const QSignalBlocker quiet(m_controlsScroll);
        m_controlsScroll->setRange(0, range);
        m_controlsScroll->setPageStep(height());
        m_controlsScroll->setSingleStep(m_layout->pixels(375));
    }
    // It lies in the margin right of the controls, over nothing they show.
    const int barWidth = m_controlsScroll->sizeHint().width();
    m_controlsScroll->setGeometry(width() - barWidth, 0, barWidth, height());
    m_controlsScroll->setVisible(range > 0);
    placeControls();
}

void Form1::placeControls()
{
    m_layout->place(*this, *m_tabs, m_controlsScroll->value());
    m_controlsScroll->raise();
}

void Form1::scrollToControl(QWidget* control)
{
    if (control == nullptr || control->parentWidget() != this || m_controlsScroll->maximum() == 0)
        return;
    const QRect place = control->geometry();
    const int margin = m_layout->pixels(120);
    if (place.top() < margin)
        m_controlsScroll->setValue(m_controlsScroll->value() + place.top() - margin);
    else if (place.bottom() > height() - margin)
        m_controlsScroll->setValue(m_controlsScroll->value() + place.bottom() - height() + margin);
}

void Form1::wheelEvent(QWheelEvent* event)
{
    // The wheel over the controls scrolls them; the results area handles its own.
    if (m_controlsScroll->maximum() > 0) {
        QApplication::sendEvent(m_controlsScroll, event);
        return;
    }
    QWidget::wheelEvent(event);
}

// Enter presses the focused button, as Space does.
void Form1::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        if (auto* button = qobject_cast<QAbstractButton*>(focusWidget()); button != nullptr && button->isEnabled()) {
            button->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

QList<QWidget*> Form1::focusOrder() const
{
    // The seven designed stops, then the controls at the right in reading order, the results
    // area's page tabs and the shown page's controls, and STOP last.
    QList<QWidget*> order{Command1,         Command2,   Text1,          Command3, Text2,          Text3,
                          Command4,         m_examples, m_editInstance, m_browse, m_saveInstance, m_helpButton,
                          m_tabs->tabBar(), m_results};
    order += m_matching->focusChain();
    order += {&m_analysis->summary(), &m_analysis->costs(), &m_analysis->copyButton()};
    // The teaching pages' controls in the order they were made, which is their reading order.
    for (const QWidget* page : {static_cast<QWidget*>(m_galeShapley), static_cast<QWidget*>(m_latticePage)}) {
        for (QWidget* control : page->findChildren<QWidget*>()) {
            if ((control->focusPolicy() & Qt::TabFocus) != 0)
                order += control;
        }
    }
    order += m_stop;
    return order;
}

void Form1::setAddedTabOrder()
{
    const QList<QWidget*> order = focusOrder();
    for (qsizetype i = 6; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
}

bool Form1::focusNextPrevChild(bool next)
{
    // Tab goes round focusOrder, skipping what cannot take the focus now (a hidden page, a
    // disabled button); anything else keeps Qt's own chain.
    const QList<QWidget*> order = focusOrder();
    QWidget* focused = QApplication::focusWidget();
    qsizetype at = -1;
    for (qsizetype i = 0; i < order.size() && at < 0; ++i) {
        if (order[i] == focused || order[i]->isAncestorOf(focused))
            at = i;
    }
    if (at < 0)
        return QWidget::focusNextPrevChild(next);
    const qsizetype count = order.size();
    for (qsizetype step = 1; step < count; ++step) {
        QWidget* candidate = order[(at + (next ? step : count - step)) % count];
        if (candidate->isVisible() && candidate->isEnabled() && (candidate->focusPolicy() & Qt::TabFocus) != 0) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return true;
}

} // namespace stablematch
