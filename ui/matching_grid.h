#pragma once

#include "analysis/matching_costs.h"
#include "engine/instance.h"

#include <QImage>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <vector>

class QPainter;

namespace stablematch {

// The n × n grid of one matching: men in rows, women in columns, numbered from 1. Each cell
// is shaded by the ranks the two give each other (darker: more preferred), the man's rank
// in its upper-left half and the woman's in its lower-right half, or one of the two. The
// matching's cells are marked black, blocking pairs red, and the men of the swap just made
// are outlined. Cells of a few pixels still show the picture at n = 119; a tooltip names the
// man, the woman and both ranks, and at small n the ranks are written in the cells.
class MatchingGrid final : public QWidget {
    Q_OBJECT

public:
    enum class Shading { BothRanks, MansRank, WomansRank };

    explicit MatchingGrid(QWidget* parent = nullptr);

    // The instance whose ranks shade the cells; no matching is shown until setMatching.
    void setInstance(const Instance& instance);
    // Shows no instance at all.
    void clear();
    // The matching to mark (woman of man 1 first), its blocking pairs, and the men whose
    // partners the last swap exchanged (outlined), if any.
    void setMatching(const Matching& matching, std::vector<BlockingPair> blocking, std::vector<int> swappedMen = {});
    void setShading(Shading shading);

    [[nodiscard]] const Instance& instance() const { return m_instance; }
    [[nodiscard]] const Matching& matching() const { return m_matching; }
    [[nodiscard]] const std::vector<BlockingPair>& blockingPairs() const { return m_blocking; }
    [[nodiscard]] const std::vector<int>& swappedMen() const { return m_swappedMen; }
    // The cell at a point of the widget, as (man, woman), or nothing outside the grid.
    [[nodiscard]] std::optional<BlockingPair> cellAt(QPoint point) const;
    // Where the cell of man and woman (from 1) is drawn.
    [[nodiscard]] QRect cellRect(int man, int woman) const;
    // What the tooltip says over a cell.
    [[nodiscard]] QString describeCell(int man, int woman) const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Where the cells go. The grid fills the room it has, its cells at most twice as wide as
    // high or the other way round; cells of a few pixels differ by a pixel where the room
    // does not divide evenly.
    struct Layout {
        int n = 1;
        int left = 0;   // where the first column starts
        int top = 0;    // where the first row starts
        int width = 1;  // of all the columns together, at least n
        int height = 1; // of all the rows together, at least n
        int rowStep = 1;    // every how many rows a number is written
        int columnStep = 1; // every how many columns

        // Where column (or row) i starts, for i from 0 to n; column i + 1 ends there too.
        [[nodiscard]] int columnEdge(int i) const { return left + i * width / n; }
        [[nodiscard]] int rowEdge(int i) const { return top + i * height / n; }
        [[nodiscard]] int smallestCell() const { return std::min(width, height) / n; }
    };

    [[nodiscard]] Layout layout() const;
    [[nodiscard]] bool isMatched(int man, int woman) const;
    [[nodiscard]] bool isBlocking(int man, int woman) const;
    // The shaded cells at this size, drawn once per instance, size and shading.
    const QImage& shadedCells(const Layout& grid);
    void paintLegend(QPainter& painter, int top) const;

    Instance m_instance;
    Matching m_matching;
    std::vector<BlockingPair> m_blocking;
    std::vector<int> m_swappedMen;
    std::vector<std::uint8_t> m_blockingMask; // [man - 1][woman - 1]
    Shading m_shading = Shading::BothRanks;
    QImage m_shaded;
    QSize m_shadedCell;
    bool m_shadedValid = false;
};

} // namespace stablematch
