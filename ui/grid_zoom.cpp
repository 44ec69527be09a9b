#include "ui/grid_zoom.h"

#include "window_model/grid_layout.h"

#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace stablematch {

QScrollArea* GridZoom::area() const
{
    QWidget* viewport = m_view.parentWidget();
    return qobject_cast<QScrollArea*>(viewport != nullptr ? viewport->parentWidget() : nullptr);
}

QSize GridZoom::fitSize() const
{
    if (const QScrollArea* holder = area())
        return holder->viewport()->size();
    return m_view.size();
}

void GridZoom::apply(double zoom, double largest, QPointF anchor)
{
    zoom = boundedZoom(zoom, largest);
    QScrollArea* holder = area();
    const QSize fit = fitSize();
    const QPointF position(m_view.pos());
    const bool centred = anchor.x() < 0;
    // Where the anchor is in the viewport, and where in the view as a share of its size.
    const QPointF inView = centred ? QPointF(fit.width() / 2.0, fit.height() / 2.0) : anchor + position;
    const QPointF where = centred ? inView - position : anchor;
    const QPointF relative(where.x() / std::max(1, m_view.width()), where.y() / std::max(1, m_view.height()));
    m_factor = zoom;
    if (zoom == 1)
        m_view.setMinimumSize(0, 0);
    else
        m_view.setMinimumSize(QSize(static_cast<int>(fit.width() * zoom), static_cast<int>(fit.height() * zoom)));
    if (holder != nullptr) {
        m_view.resize(zoom == 1 ? fit : m_view.minimumSize());
        holder->horizontalScrollBar()->setValue(static_cast<int>(relative.x() * m_view.width() - inView.x()));
        holder->verticalScrollBar()->setValue(static_cast<int>(relative.y() * m_view.height() - inView.y()));
    }
}

void GridZoom::viewportResized()
{
    if (m_factor != 1) {
        const QSize fit = fitSize();
        m_view.setMinimumSize(QSize(static_cast<int>(fit.width() * m_factor), static_cast<int>(fit.height() * m_factor)));
    }
}

} // namespace stablematch
