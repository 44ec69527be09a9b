#pragma once

#include "window_model/grid_cells.h"

#include <QColor>
#include <QString>

#include <vector>

class QFontMetrics;
class QPainter;
class QPalette;

namespace stablematch {

// What the grid's marks stand for on the page that shows it: the black cells, the red frames
// and the outlined rows mean different things on different pages.
struct GridMarkWords {
    QString matched;           // the black cells; empty: "matched"
    QString blocking;          // the red frames; empty: "blocking pair"
    bool showsBlocking = true; // whether the page frames any cell red at all
    QString outline;           // an outlined man's row; empty: the page outlines none
};

// The legend under the matching grid: what its marks and shades mean under a shading, in
// lines wrapped to the grid's width. Every swatch has a border in the text's colour, so that
// black and dark ones show on a dark window too.
class GridLegend {
public:
    // One entry: a swatch (filled, or outlined for a frame) and its text. A note on the
    // shading has no colour and no swatch, so that it can go on a line of its own instead of
    // being cut off.
    struct Item {
        QColor colour;
        bool outline = false;
        QString text;
    };

    [[nodiscard]] static std::vector<Item> items(GridShading shading, const GridMarkWords& words);
    // The items on each line at this width, wrapped where the next would not fit.
    [[nodiscard]] static std::vector<std::vector<Item>> lines(const QFontMetrics& metrics, GridShading shading,
                                                              const GridMarkWords& words, int width);
    // Draws the lines from top down, in the palette's colours.
    static void paint(QPainter& painter, const QFontMetrics& metrics, const QPalette& palette, GridShading shading,
                      const GridMarkWords& words, int width, int top);

    // The number of lines at this width and shading, remembered until either changes or
    // forget() is called (the grid's layout asks for it often).
    [[nodiscard]] int lineCount(const QFontMetrics& metrics, GridShading shading, const GridMarkWords& words, int width);
    // The font or the words changed: count the lines again.
    void forget() { m_width = -1; }

private:
    int m_width = -1;
    GridShading m_shading = GridShading::BothRanks;
    int m_lineCount = 1;
};

} // namespace stablematch
