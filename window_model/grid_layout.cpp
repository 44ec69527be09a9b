#include "window_model/grid_layout.h"

#include "text/nice_step.h"

#include <cmath>
#include <cstddef>
#include <utility>

namespace stablematch {

namespace {

// The spans of every device pixel from edge(0) to edge(n), edge(i) being where column (row)
// i + 1 starts in the drawing's pixels.
template <typename Edge>
std::vector<GridPixelSpan> pixelSpans(int n, double pixelRatio, Edge edge)
{
    const int start = edge(0);
    const auto device = [&](int i) { return static_cast<int>(std::lround((edge(i) - start) * pixelRatio)); };
    std::vector<GridPixelSpan> spans(static_cast<std::size_t>(device(n)));
    for (int person = 0; person < n; ++person) {
        const int from = device(person);
        const int to = device(person + 1);
        for (int pixel = from; pixel < to; ++pixel)
            spans[static_cast<std::size_t>(pixel)] = {person, pixel - from, to - from};
    }
    return spans;
}

// The people (from 1) whose columns (rows) meet the pixels from to to, both included:
// person p lies from edge(p - 1) up to edge(p).
template <typename Edge>
std::pair<int, int> peopleMeeting(int n, int from, int to, Edge edge)
{
    int first = 1;
    while (first <= n && edge(first) <= from)
        ++first;
    int last = first - 1;
    while (last < n && edge(last) <= to)
        ++last;
    return {first, last};
}

} // namespace

bool inUpperHalf(GridPixelSpan column, GridPixelSpan row)
{
    // The pixel's lower-right corner, (x, y) in the cell, is on or above the diagonal when
    // x / width + y / height <= 1.
    return (column.offset + 1) * row.size + (row.offset + 1) * column.size <= column.size * row.size;
}

GridRect GridLayout::cell(int man, int woman) const
{
    const int x = columnEdge(woman - 1);
    const int y = rowEdge(man - 1);
    return {x, y, columnEdge(woman) - x, rowEdge(man) - y};
}

std::optional<BlockingPair> GridLayout::cellAt(int x, int y) const
{
    if (x < left || y < top || x >= columnEdge(n) || y >= rowEdge(n))
        return std::nullopt;
    // The edges are rounded down from an even spread: start from the spread, then step to
    // the column (row) whose edges hold the point.
    int woman = (x - left) * n / width;
    while (columnEdge(woman + 1) <= x)
        ++woman;
    while (columnEdge(woman) > x)
        --woman;
    int man = (y - top) * n / height;
    while (rowEdge(man + 1) <= y)
        ++man;
    while (rowEdge(man) > y)
        --man;
    return BlockingPair{man + 1, woman + 1};
}

int GridLayout::rowHeadingAt(int x, int y) const
{
    if (x < 0 || x >= left)
        return 0;
    const std::optional<BlockingPair> cell = cellAt(left, y);
    return cell ? cell->man : 0;
}

int GridLayout::columnHeadingAt(int x, int y) const
{
    if (y < 0 || y >= top)
        return 0;
    const std::optional<BlockingPair> cell = cellAt(x, top);
    return cell ? cell->woman : 0;
}

GridCellRange GridLayout::cellsMeeting(GridRect view) const
{
    const auto [firstMan, lastMan] = peopleMeeting(n, view.top, view.top + view.height - 1, [this](int i) { return rowEdge(i); });
    const auto [firstWoman, lastWoman] = peopleMeeting(n, view.left, view.left + view.width - 1,
                                                       [this](int i) { return columnEdge(i); });
    return {firstMan, lastMan, firstWoman, lastWoman};
}

std::vector<GridPixelSpan> GridLayout::columnSpans(double pixelRatio) const
{
    return pixelSpans(n, pixelRatio, [this](int i) { return columnEdge(i); });
}

std::vector<GridPixelSpan> GridLayout::rowSpans(double pixelRatio) const
{
    return pixelSpans(n, pixelRatio, [this](int i) { return rowEdge(i); });
}

GridRect GridLayout::matchedMark(int man, int woman) const
{
    const int smaller = smallestCell();
    const int inset = smaller >= 12 ? smaller / 3 : smaller >= 6 ? smaller / 4 : 0;
    const GridRect box = cell(man, woman);
    const int wider = smaller >= 6 ? (box.width - box.height) / 2 : 0; // a square, not the cell's shape
    const int across = inset + std::max(0, wider);
    const int down = inset + std::max(0, -wider);
    return {box.left + across, box.top + down, box.width - 2 * across, box.height - 2 * down};
}

int numberStep(int cell, int needed)
{
    constexpr int Largest = 10000;
    if (cell <= 0)
        return Largest;
    return static_cast<int>(std::min<double>(Largest, niceStep(std::max(1.0, static_cast<double>(needed) / cell))));
}

GridLayout gridLayout(int n, int width, int height, GridTextSize text, int legendLines)
{
    GridLayout grid;
    grid.n = std::max(1, n);
    grid.left = GridMargin + std::max(text.numberWidth, text.rowHeadingWidth) + 4;
    grid.top = GridMargin + std::max(1, text.columnHeadingLines) * text.lineHeight + 2;
    const int legend = legendLines * text.lineHeight + 6;
    const int across = std::max(grid.n, width - grid.left - GridMargin);
    const int down = std::max(grid.n, height - grid.top - legend - GridMargin);
    // A cell is at most half again as wide as high or, where a line of text fits in it, as
    // wide as its two ranks side by side need (beside the matched mark, as rankFit counts
    // them), never more than three times. Cells too low for text keep one shape at every zoom,
    // so that zooming keeps the cell under the mouse in place.
    // Worked out for the whole grid, so that the width keeps in step with the height at any zoom.
    const int rowsHeight = std::min(down, 2 * across);
    const int rowHeight = rowsHeight / grid.n;
    int widest = 3 * rowsHeight / 2;
    if (rowHeight >= text.lineHeight) {
        const int mark = rowHeight >= 12 ? rowHeight - 2 * (rowHeight / 3) : rowHeight;
        const int ranksWidth = 2 * text.numberWidth + mark + 6;
        widest = std::max(widest, std::min(3 * rowsHeight, ranksWidth * grid.n));
    }
    grid.width = std::max(grid.n, std::min(across, widest));
    grid.height = std::min(down, 5 * across / 4);
    grid.rowStep = numberStep(grid.height / grid.n, text.lineHeight);
    grid.columnStep = numberStep(grid.width / grid.n, text.numberWidth + 4);
    grid.legendTop = grid.rowEdge(grid.n) + 4;
    return grid;
}

RankFit rankFit(const GridLayout& grid, GridTextSize text, GridShading shading)
{
    const int digits = text.numberWidth;
    const int cellWidth = grid.width / grid.n;
    const int cellHeight = grid.height / grid.n;
    if (cellHeight < text.lineHeight || cellWidth < digits + 4)
        return RankFit::None;
    if (cellHeight >= 2 * text.lineHeight + 2 && cellWidth >= 2 * digits + 6)
        return RankFit::TwoLines;
    // On one line the two ranks leave room for the matched mark between them; below 12
    // pixels the whole cell is counted as the mark.
    const int smaller = std::min(cellWidth, cellHeight);
    const int mark = smaller >= 12 ? smaller - 2 * (smaller / 3) : smaller;
    if (cellWidth >= 2 * digits + mark + 6)
        return RankFit::OneLine;
    if (shading == GridShading::MansRank || shading == GridShading::WomansRank)
        return RankFit::Single;
    return RankFit::None;
}

double largestZoom(int n, int lineHeight, int viewWidth, int viewHeight)
{
    const int room = std::max(40, std::min(viewWidth, viewHeight));
    return std::max(1.0, 5.0 * lineHeight * std::max(1, n) / room);
}

double boundedZoom(double zoom, double largest)
{
    zoom = std::clamp(zoom, 1.0, std::max(1.0, largest));
    return zoom > 0.99 && zoom < 1.01 ? 1.0 : zoom;
}

} // namespace stablematch
