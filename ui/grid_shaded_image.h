#pragma once

#include "window_model/grid_cells.h"
#include "window_model/grid_layout.h"

#include <QImage>

namespace stablematch {

// The shaded cells of the matching grid as one picture, drawn once and kept until what it
// shows changes: each cell in its two halves, or as one colour where halves would be specks
// of under four device pixels. Painting a picture is much quicker than painting n² cells.
class GridShadedImage {
public:
    // Whether a grid this large at this pixel density is drawn as a picture. Beyond about
    // four million device pixels (a zoomed grid) the cells in view are painted one by one.
    [[nodiscard]] static bool suits(const GridLayout& grid, qreal pixelRatio);

    // The picture of the cells at this layout and pixel density, drawn afresh only when the
    // size or density changed or invalidate() was called since.
    [[nodiscard]] const QImage& image(const GridCells& cells, GridShading shading, const GridLayout& grid, qreal pixelRatio);
    // What the picture shows has changed: the next image() draws it again.
    void invalidate() { m_valid = false; }
    // Lets go of the picture's memory (the grid is painted cell by cell for now).
    void release();

private:
    QImage m_image;
    QSize m_size;
    qreal m_ratio = 1;
    bool m_valid = false;
};

} // namespace stablematch
