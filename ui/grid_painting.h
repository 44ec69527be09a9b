#pragma once

#include "datafile/instance_names.h"
#include "window_model/grid_cells.h"
#include "window_model/grid_layout.h"

class QFontMetrics;
class QPainter;
class QPalette;
class QRect;

namespace stablematch {

// What one painting of the matching grid draws from: the cells, where they go, how they are
// shaded, and the widget's palette and font (measured as the layout was).
struct GridScene {
    const GridCells& cells;
    const GridLayout& layout;
    GridShading shading;
    const QPalette& palette;
    const QFontMetrics& metrics;
    GridTextSize text;
    const PeopleNames& names;
};

// The layers of the grid, each drawn over the one before, in this order:

// The cells that meet view (in the grid's pixels), each as its two shaded halves; for a
// zoomed grid too large to keep as one picture (see GridShadedImage).
void paintCellsIn(QPainter& painter, const GridScene& scene, const QRect& view);
// Lines between the cells while the cells are large enough to spare a pixel.
void paintCellLines(QPainter& painter, const GridScene& scene);
// The ranks in the cells, as many as fit (see rankFit), black or white on their shade.
void paintRanks(QPainter& painter, const GridScene& scene);
// The men of the last swap (their rows outlined in green), the matching (black squares) and
// the blocking pairs (red frames, or red cells when a frame would hide them).
void paintMarks(QPainter& painter, const GridScene& scene);
// Row and column headings: 1, then every step. Each is the person's number, with the name
// beside it (rows) or below it (columns) when the layout has room for names, cut short with
// "…" where it does not fit (the heading's tooltip gives it whole). A zoomed grid keeps them
// at the edges of the part in view (view), over the cells.
void paintNumbers(QPainter& painter, const GridScene& scene, const QRect& view, bool zoomed);
// Man's row heading as paintNumbers draws it: his number, or his number and name cut short to
// the headings' width.
[[nodiscard]] QString rowHeadingText(const GridScene& scene, int man);
// Woman's name as paintNumbers draws it under her number, cut short to her column: empty when
// the headings have no line for names, or the column no room for a letter of hers.
[[nodiscard]] QString columnNameText(const GridScene& scene, int woman);
// A frame round the cells in the palette's highlight: the grid has the keyboard's focus.
void paintFocusFrame(QPainter& painter, const GridScene& scene);

} // namespace stablematch
