#pragma once

#include <QPointF>
#include <QSize>

class QScrollArea;
class QWidget;

namespace stablematch {

// Each step of Ctrl+plus or Ctrl+minus, or of the wheel with Ctrl, zooms by this factor.
inline constexpr double GridZoomStep = 1.25;

// The zoom of a view inside the scroll area that holds it (the view is the area's widget,
// so its parent is the area's viewport). At 1 the view fits the viewport; above it the view
// is zoom times the viewport's size and the area scrolls. A view outside a scroll area only
// keeps the number.
class GridZoom {
public:
    explicit GridZoom(QWidget& view) : m_view(view) {}

    // 1 fits the view; more enlarges it.
    [[nodiscard]] double factor() const { return m_factor; }
    // The view's size at zoom 1: the scroll area's viewport, or the view's own size.
    [[nodiscard]] QSize fitSize() const;
    // Zooms to zoom, kept from 1 to largest, keeping anchor (a point of the view, or the
    // view's centre when anchor is NoAnchor) where it was in the viewport.
    void apply(double zoom, double largest, QPointF anchor);
    // The viewport changed size: a zoomed view keeps its zoom of the new size.
    void viewportResized();

    static constexpr QPointF NoAnchor{-1, -1};

private:
    [[nodiscard]] QScrollArea* area() const;

    QWidget& m_view;
    double m_factor = 1;
};

} // namespace stablematch
