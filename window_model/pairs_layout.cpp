/*
 * Builds the lines and geometry for a two-column picture of a matching, men on the left and women
 * on the right. pairsLines lists each matched pair, flagged when the man is in swappedMen, then
 * each blocking pair. pairsLayout splits the given width and height into a heading row, n equal
 * rows and two label columns. The PairsLayout members derive label rectangles from those fields.
 */
#include "window_model/pairs_layout.h"

#include <algorithm>
#include <cstddef>

namespace stablematch {

namespace {

// Room between a label and the end of its lines, where the swap's marks go.
constexpr int LabelGap = 10;

} // namespace

std::vector<PairsLine> pairsLines(const Matching& matching, const std::vector<BlockingPair>& blocking,
                                  const std::vector<int>& swappedMen)
{
    std::vector<PairsLine> lines;
    lines.reserve(matching.size() + blocking.size());
    for (std::size_t at = 0; at < matching.size(); ++at) {
        const int man = static_cast<int>(at) + 1;
        // A man whose partner number is below 1 gets no line.
        if (matching[at] < 1)
            continue;
        lines.push_back({man, matching[at], PairsLineKind::Matched, std::ranges::find(swappedMen, man) != swappedMen.end()});
    }
    for (const BlockingPair& pair : blocking)
        lines.push_back({pair.man, pair.woman, PairsLineKind::Blocking, false});
    return lines;
}

GridRect PairsLayout::manLabel(int man) const
{
    // A man's label stops LabelGap short of menRight, leaving room there for the swap's marks.
    return {menLeft, rowCentre(man) - rowHeight / 2, menRight - LabelGap - menLeft, rowHeight};
}

GridRect PairsLayout::womanLabel(int woman) const
{
    return {womenLeft + LabelGap, rowCentre(woman) - rowHeight / 2, womenRight - womenLeft - LabelGap, rowHeight};
}

int PairsLayout::neededHeight(int n, int lineHeight)
{
    // Matches pairsLayout's smallest rows: margins, the heading line plus 4, and at least one row
    // of lineHeight plus 2; n 3 with lineHeight 16 gives 2 * GridMargin + 20 + 54.
    return 2 * GridMargin + (lineHeight + 4) + std::max(1, n) * (lineHeight + 2);
}

PairsLayout pairsLayout(int n, int width, int height, int lineHeight, int labelWidth)
{
    PairsLayout pairs;
    pairs.n = std::max(1, n);
    pairs.headingTop = GridMargin;
    pairs.top = GridMargin + lineHeight + 4;
    // Rows share the space below the heading but never shrink below lineHeight + 2.
    pairs.rowHeight = std::max(lineHeight + 2, (height - pairs.top - GridMargin) / pairs.n);
    // An inner width of at least 3 keeps inner / 3 at least 1, the clamp's upper bound.
    const int inner = std::max(3, width - 2 * GridMargin);
    // A label column is the label plus the gap, capped at a third of the inner width so the middle
    // keeps at least a third for lines.
    const int label = std::clamp(labelWidth + LabelGap, 1, inner / 3);
    pairs.menLeft = GridMargin;
    pairs.menRight = GridMargin + label;
    pairs.womenRight = GridMargin + inner;
    pairs.womenLeft = pairs.womenRight - label;
    return pairs;
}

} // namespace stablematch
