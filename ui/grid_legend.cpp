/*
 * Builds the grid's legend. items lists what each mark and shade means, lines wraps that list to a
 * width, and paint draws each wrapped line. lineCount caches the number of lines for the layout
 * and keys it only on width and shading, so a change of font or words needs forget() before the
 * next call.
 */
#include "ui/grid_legend.h"

#include "ui/matching_grid.h"
#include "window_model/grid_layout.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

#include <utility>

namespace stablematch {

namespace {

QColor qColour(GridColour colour) { return {colour.red, colour.green, colour.blue}; }

// The room a swatch takes before its item's text, none for a note.
int swatchWidth(const QColor& colour, int box) { return colour.isValid() ? box + 4 : 0; }

// The room an item takes on its line, with the gap after it.
int itemWidth(const GridLegend::Item& item, const QFontMetrics& metrics, int box)
{
    // The trailing 12 pixels are the gap before the next item on the same line.
    return swatchWidth(item.colour, box) + metrics.horizontalAdvance(item.text) + 12;
}

} // namespace

std::vector<GridLegend::Item> GridLegend::items(GridShading shading, const GridMarkWords& words)
{
    // The matched entry always comes first, followed by the blocking and outline entries when the
    // page uses them, then the entries for the shading.
    std::vector<Item> items{
        {qColour(grid_colour::Matched), false, words.matched.isEmpty() ? MatchingGrid::tr("matched") : words.matched}};
    if (words.showsBlocking)
        items.push_back({qColour(grid_colour::Blocking), true,
                         words.blocking.isEmpty() ? MatchingGrid::tr("blocking pair") : words.blocking});
    if (!words.outline.isEmpty())
        items.push_back({qColour(grid_colour::Swapped), true, words.outline});
    switch (shading) {
    case GridShading::BothRanks:
        items.push_back({qColour(grid_colour::Men), false, MatchingGrid::tr("his rank (upper left)")});
        items.push_back({qColour(grid_colour::Women), false, MatchingGrid::tr("her rank (lower right)")});
        // An invalid QColor marks a note, which gets no swatch and no border, only text.
        items.push_back({QColor(), false, MatchingGrid::tr("darker: preferred")});
        break;
    case GridShading::MansRank:
        items.push_back({qColour(grid_colour::Men), false, MatchingGrid::tr("his rank")});
        items.push_back({QColor(), false, MatchingGrid::tr("darker: preferred")});
        break;
    case GridShading::WomansRank:
        items.push_back({qColour(grid_colour::Women), false, MatchingGrid::tr("her rank")});
        items.push_back({QColor(), false, MatchingGrid::tr("darker: preferred")});
        break;
    case GridShading::AbovePartner:
        items.push_back({qColour(preferredShade(grid_colour::Men)), false, MatchingGrid::tr("he prefers her to his partner")});
        items.push_back({qColour(preferredShade(grid_colour::Women)), false, MatchingGrid::tr("she prefers him to her partner")});
        break;
    }
    return items;
}

std::vector<std::vector<GridLegend::Item>> GridLegend::lines(const QFontMetrics& metrics, GridShading shading,
                                                             const GridMarkWords& words, int width)
{
    // The swatch is a square 4 pixels shorter than a text line, so it sits within the line's
    // height.
    const int box = metrics.height() - 4;
    std::vector<std::vector<Item>> lines(1);
    int x = GridMargin;
    for (Item& item : items(shading, words)) {
        const int wide = itemWidth(item, metrics, box);
        // Subtracting 12 ignores the gap after the last item, since that gap only matters when
        // another item follows. Because the current line must hold something before a new one
        // starts, an item wider than the whole width still takes a line of its own rather than
        // leaving an empty line.
        if (x + wide - 12 > width - GridMargin && !lines.back().empty()) {
            lines.emplace_back();
            x = GridMargin;
        }
        lines.back().push_back(std::move(item));
        x += wide;
    }
    return lines;
}

void GridLegend::paint(QPainter& painter, const QFontMetrics& metrics, const QPalette& palette, GridShading shading,
                       const GridMarkWords& words, int width, int top)
{
    const int box = metrics.height() - 4;
    // A thin border in the text's colour: the black of a matched cell, or a dark frame,
    // would vanish against a dark window without it.
    QColor border = palette.color(QPalette::WindowText);
    // The border is drawn at 60% opacity.
    border.setAlphaF(0.6f);
    for (const std::vector<Item>& line : lines(metrics, shading, words, width)) {
        int x = GridMargin;
        for (const Item& item : line) {
            const QRect swatch(x, top + 2, box, box);
            // A frame item is drawn as the cell it stands for: a Base-coloured square with a
            // 2-pixel frame inset by 2.
            if (item.colour.isValid() && item.outline) {
                painter.fillRect(swatch, palette.color(QPalette::Base));
                painter.setPen(QPen(item.colour, 2));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(swatch.adjusted(2, 2, -2, -2));
            } else if (item.colour.isValid()) {
                painter.fillRect(swatch, item.colour);
            }
            // Any swatch, filled or framed, gets the border. Notes have no swatch and get none.
            if (item.colour.isValid()) {
                painter.setPen(border);
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(swatch);
            }
            painter.setPen(palette.color(QPalette::WindowText));
            // The text starts after the swatch, on the same baseline.
            painter.drawText(x + swatchWidth(item.colour, box), top + metrics.ascent(), item.text);
            x += itemWidth(item, metrics, box);
        }
        top += metrics.height();
    }
}

int GridLegend::lineCount(const QFontMetrics& metrics, GridShading shading, const GridMarkWords& words, int width)
{
    // Changes to the words are not noticed here; forget() resets the stored width so that the next
    // call recounts.
    if (m_width != width || m_shading != shading) {
        m_lineCount = static_cast<int>(lines(metrics, shading, words, width).size());
        m_width = width;
        m_shading = shading;
    }
    return m_lineCount;
}

} // namespace stablematch
