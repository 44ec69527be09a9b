#pragma once

#include "analysis/matching_costs.h"
#include "datafile/instance_names.h"
#include "engine/instance.h"
#include "engine/problem.h"
#include "ui/grid_legend.h"
#include "ui/grid_shaded_image.h"
#include "ui/grid_zoom.h"
#include "window_model/grid_cells.h"
#include "window_model/grid_layout.h"

#include <QWidget>

#include <optional>
#include <vector>

namespace stablematch {

// The n × n grid of one matching: men in rows, women in columns, numbered from 1 and named
// in the headings when they have names. Each cell
// is shaded by the ranks the two give each other (darker: more preferred), the man's rank
// in its upper-left half and the woman's in its lower-right half, or one of the two, or by
// whether each prefers the other to their partner. The matching's cells are marked black,
// blocking pairs red, and the men of the swap just made are outlined. Cells of a few pixels
// still show the picture at n = 119; a tooltip names the man, the woman and both ranks, and
// the ranks are written in the cells wherever they fit. Drawn at the screen's pixel density.
//
// Ctrl+wheel and Ctrl+plus/minus zoom it (Ctrl+0 fits it again) inside the scroll area that
// holds it; its context menu zooms and saves it as a PNG or SVG picture. To a screen reader
// it is a table whose description lists the matching.
//
// The widget holds what it shows and forwards what the user does; what each cell shows is
// GridCells, where the cells go GridLayout (window_model/), and the drawing is in
// grid_painting, grid_legend and grid_shaded_image, the words in grid_descriptions, the zoom
// in grid_zoom and the screen reader's table in grid_accessible.
// Past this many columns the women's names are left out of the column headings: a column
// would show no more than a letter or two of a name.
inline constexpr int GridNamedColumns = 40;

class MatchingGrid final : public QWidget {
    Q_OBJECT

public:
    // In the order of the page's shading chooser.
    using Shading = GridShading;

    explicit MatchingGrid(QWidget* parent = nullptr);

    // The instance whose ranks shade the cells; no matching is shown until setMatching.
    void setInstance(const Instance& instance);
    // Shows no instance at all.
    void clear();
    // The names of the people, for the row and column headings (beside the numbers), the
    // tooltips and the screen reader's description; none until set, and kept when another
    // instance is set: the window sets them with each run.
    void setNames(PeopleNames names);
    [[nodiscard]] const PeopleNames& names() const { return m_names; }
    // The matching to mark (woman of man 1 first, 0 for a man not matched), its blocking
    // pairs, and the men whose partners the last swap exchanged (outlined), if any.
    void setMatching(const Matching& matching, std::vector<BlockingPair> blocking, std::vector<int> swappedMen = {});
    void setShading(Shading shading);
    // Whether the legend is drawn under the cells (it is unless the page shows its own).
    void setLegendShown(bool shown);
    // What the marks mean on the grid's page, as its legend says: each page that outlines
    // rows or frames cells says what for.
    void setMarkWords(GridMarkWords words);
    [[nodiscard]] const GridMarkWords& markWords() const { return m_markWords; }
    // The legend's entries as drawn under the grid now.
    [[nodiscard]] std::vector<GridLegend::Item> legendItems() const { return GridLegend::items(m_shading, m_markWords); }

    [[nodiscard]] const Instance& instance() const { return m_cells.instance(); }
    [[nodiscard]] const Matching& matching() const { return m_cells.matching(); }
    [[nodiscard]] const std::vector<BlockingPair>& blockingPairs() const { return m_cells.blockingPairs(); }
    [[nodiscard]] const std::vector<int>& swappedMen() const { return m_cells.swappedMen(); }
    // The cell at a point of the widget, as (man, woman), or nothing outside the grid.
    [[nodiscard]] std::optional<BlockingPair> cellAt(QPoint point) const;
    // Where the cell of man and woman (from 1) is drawn.
    [[nodiscard]] QRect cellRect(int man, int woman) const;
    // What a screen reader says the grid shows: its size, the matching, its blocking pairs.
    [[nodiscard]] QString readerDescription() const;
    // What the tooltip says over a cell.
    [[nodiscard]] QString describeCell(int man, int woman) const;
    // Man's row heading as drawn: his number, or his number and name, cut short to fit.
    [[nodiscard]] QString rowHeading(int man) const;
    // Woman's name under her column's number as drawn; empty when none is drawn.
    [[nodiscard]] QString columnName(int woman) const;

    [[nodiscard]] Shading shading() const { return m_shading; }

    // 1 fits the grid to the scroll area's view; above it the grid grows and scrolls.
    [[nodiscard]] double zoom() const { return m_zoom.factor(); }
    void setZoom(double zoom);
    void zoomIn();
    void zoomOut();
    [[nodiscard]] double largestZoom() const;
    // Whether the cells are large enough to show both ranks, one in each half, at this size.
    [[nodiscard]] bool bothRanksFit() const;
    // Whether the cells are large enough for the ranks to be written in them now.
    [[nodiscard]] bool showsRanks() const;

    // Saves the grid as it is drawn as a PNG (at twice its size) or an SVG picture, by the
    // name's ending, through the program's safe file writer.
    [[nodiscard]] Expected<void> saveImage(const QString& fileName);
    // Asks for a file name, then saves; reports a failure in a message box.
    void saveImageWithDialog();

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    [[nodiscard]] GridTextSize textSize() const;
    [[nodiscard]] int legendLines() const;
    [[nodiscard]] GridLayout layout() const;
    void zoomTo(double zoom, QPointF anchor);

    GridCells m_cells;
    PeopleNames m_names;
    Shading m_shading = Shading::BothRanks;
    GridMarkWords m_markWords;
    GridShadedImage m_shadedImage;
    // The legend's number of lines is asked for by layout(), often.
    mutable GridLegend m_legend;
    bool m_legendShown = true;
    GridZoom m_zoom{*this};
};

} // namespace stablematch
