#pragma once

#include "analysis/matching_costs.h"
#include "engine/instance.h"
#include "window_model/grid_layout.h"

#include <vector>

namespace stablematch {

// The pairs view: the men in a column on the left, the women in a column on the right, each
// with their number (and name), and a line from each man to his partner; a dashed line for
// each blocking pair; the two pairs of the last swap drawn thicker with a mark at each end.

// Above this many people a side the pairs view draws nothing and says to use the grid: with
// a text line per person the columns outgrow the page at 1366 × 768 (about 30 lines of text fit
// the grid's place), and n lines that each cross most of the others cannot be followed by eye.
inline constexpr int PairsLargestN = 30;

// Whether the pairs view draws a matching of n people a side.
[[nodiscard]] constexpr bool pairsViewShows(int n) { return n >= 1 && n <= PairsLargestN; }

enum class PairsLineKind { Matched, Blocking };

// One line of the pairs view, between man and woman (from 1).
struct PairsLine {
    int man = 0;
    int woman = 0;
    PairsLineKind kind = PairsLineKind::Matched;
    // A matched pair that the last swap made: drawn thicker, with a mark at each end.
    bool swapped = false;

    friend bool operator==(const PairsLine&, const PairsLine&) = default;
};

// The lines of a matching (woman of man 1 first, 0 for a man not matched): one per matched
// pair, man 1's first, then one per blocking pair in the order given. A matched pair is marked
// swapped when its man is one of swappedMen.
[[nodiscard]] std::vector<PairsLine> pairsLines(const Matching& matching, const std::vector<BlockingPair>& blocking,
                                                const std::vector<int>& swappedMen);

// Where the pairs view puts its people and lines, in pixels.
struct PairsLayout {
    int n = 1;
    int top = 0;        // where the first person's row starts, below the headings
    int rowHeight = 1;  // of each person's row, at least a line of text
    int menLeft = 0;    // the men's labels run from menLeft to menRight, right-aligned
    int menRight = 0;   // where the men's lines start
    int womenLeft = 0;  // where the women's lines end and their labels start, left-aligned
    int womenRight = 0; // where the women's labels end
    int headingTop = 0; // the headings "Men" and "Women" above the columns

    // The middle of person's row (from 1), the same for both sides.
    [[nodiscard]] int rowCentre(int person) const { return top + (person - 1) * rowHeight + rowHeight / 2; }
    // Where the label of man (woman) is written.
    [[nodiscard]] GridRect manLabel(int man) const;
    [[nodiscard]] GridRect womanLabel(int woman) const;
    // Where the drawing ends below the last row.
    [[nodiscard]] int bottom() const { return top + n * rowHeight; }
    // The height the view needs for n rows of text lineHeight high.
    [[nodiscard]] static int neededHeight(int n, int lineHeight);
};

// The layout of n people a side (n of 0 is laid out as 1) in width × height pixels. Each label
// column is as wide as labelWidth (the widest label wanted) but at most a third of the width,
// leaving the lines at least a third; rows share the height below a heading line, each at least
// lineHeight + 2 high.
[[nodiscard]] PairsLayout pairsLayout(int n, int width, int height, int lineHeight, int labelWidth);

} // namespace stablematch
