#pragma once

#include "analysis/matching_costs.h"
#include "window_model/grid_cells.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace stablematch {

// Room left round the matching grid and its numbers, in pixels.
inline constexpr int GridMargin = 4;

// A rectangle of the grid's drawing, in pixels.
struct GridRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const GridRect&, const GridRect&) = default;
};

// The cells of a part of the grid: men firstMan to lastMan, women firstWoman to lastWoman,
// from 1; no cell when a last is below its first.
struct GridCellRange {
    int firstMan = 1;
    int lastMan = 0;
    int firstWoman = 1;
    int lastWoman = 0;

    friend bool operator==(const GridCellRange&, const GridCellRange&) = default;
};

// One device pixel of a row of pixels across the grid (or of a column down it), at a pixel
// density: the column (row) it lies in, from 0, its place in that column, and the column's
// width, all in device pixels.
struct GridPixelSpan {
    int person = 0;
    int offset = 0;
    int size = 0;

    friend bool operator==(const GridPixelSpan&, const GridPixelSpan&) = default;
};

// Whether a device pixel of a cell lies wholly in its upper-left half (his rank), on the
// corner's side of the diagonal from the cell's lower-left corner to its upper-right one.
[[nodiscard]] bool inUpperHalf(GridPixelSpan column, GridPixelSpan row);

// The sizes of the grid's text: one line's height, the width of the largest row or column
// number (n written out), and, when the people have names, the width kept for the row
// headings ("3 Adam", 0 for numbers alone) and the lines of the column headings (2: the
// number above the name).
struct GridTextSize {
    int lineHeight = 1;
    int numberWidth = 1;
    int rowHeadingWidth = 0;
    int columnHeadingLines = 1;
};

// Where the cells of an n × n grid go, men in rows and women in columns, numbered from 1.
// The grid fills the room it has, its cells at most half as wide again as high, or as wide as
// two ranks side by side need (at most three times as wide as high), or a quarter higher than
// wide, so that a large window (maximised, or at display scale 2) leaves room beside the grid
// rather than drawing flat or tall cells that read badly; cells of a few pixels
// differ by a pixel where the room does not divide evenly.
struct GridLayout {
    int n = 1;
    int left = 0;       // where the first column starts
    int top = 0;        // where the first row starts
    int width = 1;      // of all the columns together, at least n
    int height = 1;     // of all the rows together, at least n
    int rowStep = 1;    // every how many rows a number is written
    int columnStep = 1; // every how many columns
    int legendTop = 0;  // where the legend's first line starts

    // Where column (or row) i starts, for i from 0 to n; column i + 1 ends there too.
    [[nodiscard]] int columnEdge(int i) const { return left + i * width / n; }
    [[nodiscard]] int rowEdge(int i) const { return top + i * height / n; }
    [[nodiscard]] int smallestCell() const { return std::min(width, height) / n; }
    // The cell of man and woman.
    [[nodiscard]] GridRect cell(int man, int woman) const;
    // The cell that holds the point (x, y), as (man, woman), or nothing outside the grid.
    [[nodiscard]] std::optional<BlockingPair> cellAt(int x, int y) const;
    // The man whose row heading (left of the cells) holds the point, or 0; likewise the woman
    // whose column heading (above them).
    [[nodiscard]] int rowHeadingAt(int x, int y) const;
    [[nodiscard]] int columnHeadingAt(int x, int y) const;
    // The cells that meet view (a rectangle of the drawing, in pixels).
    [[nodiscard]] GridCellRange cellsMeeting(GridRect view) const;
    // Whether the cells at this pixel density are large enough (four device pixels) to show
    // two halves; smaller halves would be specks, so each cell is drawn in one colour.
    [[nodiscard]] bool splitsCells(double pixelRatio) const { return smallestCell() * pixelRatio >= 4; }
    // The device pixels across the columns at a pixel density, from the first column's left
    // edge, each edge rounded to the nearest device pixel; likewise down the rows.
    [[nodiscard]] std::vector<GridPixelSpan> columnSpans(double pixelRatio) const;
    [[nodiscard]] std::vector<GridPixelSpan> rowSpans(double pixelRatio) const;
    // The black square that marks a matched cell: in the cell's middle, a third of the cell
    // in from each side (a quarter in cells under 12 pixels, the whole cell under 6).
    [[nodiscard]] GridRect matchedMark(int man, int woman) const;
};

// The layout of an n × n grid (n of 0 is laid out as 1) in a drawing of width × height
// pixels, with the row headings on the left (as wide as the wider of the numbers and
// text.rowHeadingWidth), the column headings above (text.columnHeadingLines lines), and a
// legend of legendLines lines of text below.
[[nodiscard]] GridLayout gridLayout(int n, int width, int height, GridTextSize text, int legendLines);

// The smallest step of 1, 2, 5, 10, 20, 50, … (at most 10000) at which numbers spaced that
// many cells of cell pixels apart leave each number the needed pixels.
[[nodiscard]] int numberStep(int cell, int needed);

// How the ranks fit in the cells: not at all, only the one the shading shows (his or hers
// alone, beside no mark), both on one line (his left, hers right, beside the matched mark),
// or on two lines (his upper left, hers lower right).
enum class RankFit { None, Single, OneLine, TwoLines };
[[nodiscard]] RankFit rankFit(const GridLayout& grid, GridTextSize text, GridShading shading);

// The largest zoom of a grid of n rows shown in a view of viewWidth × viewHeight pixels:
// enough for cells of about five lines of text each way, and never below 1 (the grid fitted
// to the view).
[[nodiscard]] double largestZoom(int n, int lineHeight, int viewWidth, int viewHeight);
// A zoom kept from 1 to largest, and exactly 1 when it is within a hundredth of it.
[[nodiscard]] double boundedZoom(double zoom, double largest);

} // namespace stablematch
