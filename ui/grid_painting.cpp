/*
 * Draws the matching grid onto a QPainter, layer by layer, from a GridScene that combines layout,
 * cells, shading, names, font metrics and palette. The caller chooses the order: cell shades, grid
 * lines, rank numbers, then marks (swapped rows, matched cells, blocking pairs), headings and the
 * focus frame. Each layer reads positions only from the GridLayout, so the layers line up.
 * paintCellsIn and paintNumbers take the visible rectangle, so that a large or zoomed grid paints
 * only what is in view and keeps its headings pinned to the view's edges.
 */
#include "ui/grid_painting.h"

#include "window_model/people_names.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

#include <cstddef>

namespace stablematch {

namespace {

QRect qRect(GridRect rect) { return {rect.left, rect.top, rect.width, rect.height}; }

QColor qColour(GridColour colour) { return {colour.red, colour.green, colour.blue}; }

// Black or white, whichever reads better on a background.
QColor textOn(GridColour background) { return isDark(background) ? Qt::white : Qt::black; }

} // namespace

void paintCellsIn(QPainter& painter, const GridScene& scene, const QRect& view)
{
    const GridLayout& grid = scene.layout;
    // Only cells that meet the visible rectangle are painted.
    const GridCellRange cells = grid.cellsMeeting({view.left(), view.top(), view.width(), view.height()});
    // The pen is switched off for the filled shapes, and save and restore keep that from affecting
    // later layers.
    painter.save();
    painter.setPen(Qt::NoPen);
    for (int man = cells.firstMan; man <= cells.lastMan; ++man) {
        for (int woman = cells.firstWoman; woman <= cells.lastWoman; ++woman) {
            const QRect cell = qRect(grid.cell(man, woman));
            const CellShades shades = scene.cells.shades(man, woman, scene.shading);
            // Each cell is first filled with her shade, then the upper-left triangle is painted
            // over it in his shade.
            painter.fillRect(cell, qColour(shades.hers));
            painter.setBrush(qColour(shades.his));
            // QRect's topRight and bottomLeft lie one pixel inside the right and bottom edges, so
            // the offsets stretch the triangle's diagonal from corner to corner of the full cell.
            const QPoint corners[] = {cell.topLeft(), cell.topRight() + QPoint(1, 0), cell.bottomLeft() + QPoint(0, 1)};
            painter.drawPolygon(corners, 3);
        }
    }
    painter.restore();
}

void paintCellLines(QPainter& painter, const GridScene& scene)
{
    const GridLayout& grid = scene.layout;
    // Cells narrower than 6 pixels get no grid lines, which would otherwise cover most of each
    // cell.
    if (grid.smallestCell() < 6)
        return;
    const int right = grid.columnEdge(grid.n);
    const int bottom = grid.rowEdge(grid.n);
    painter.setPen(QColor(90, 90, 90, 90)); // seen on pale and dark cells alike
    // n cells need n + 1 edges, so the loop includes index n.
    for (int i = 0; i <= grid.n; ++i) {
        painter.drawLine(grid.columnEdge(i), grid.top, grid.columnEdge(i), bottom);
        painter.drawLine(grid.left, grid.rowEdge(i), right, grid.rowEdge(i));
    }
}

void paintRanks(QPainter& painter, const GridScene& scene)
{
    const GridLayout& grid = scene.layout;
    const RankFit fit = rankFit(grid, scene.text, scene.shading);
    if (fit == RankFit::None)
        return;
    const Instance& instance = scene.cells.instance();
    const bool twoLines = fit == RankFit::TwoLines;
    const bool oneLine = fit == RankFit::OneLine;
    for (int man = 1; man <= grid.n; ++man) {
        for (int woman = 1; woman <= grid.n; ++woman) {
            const QRect cell = qRect(grid.cell(man, woman));
            const CellShades shades = scene.cells.shades(man, woman, scene.shading);
            const QString hisRank = QString::number(instance.maleRank(man, woman));
            const QString herRank = QString::number(instance.femaleRank(woman, man));
            // With two lines, his rank sits at the top left and hers at the bottom right. With one
            // line, both are vertically centred, his on the left and hers on the right.
            if (twoLines || oneLine) {
                const QRect box = cell.adjusted(2, twoLines ? 1 : 0, -2, twoLines ? -1 : 0);
                const int upper = static_cast<int>(twoLines ? Qt::AlignTop : Qt::AlignVCenter);
                const int lower = static_cast<int>(twoLines ? Qt::AlignBottom : Qt::AlignVCenter);
                painter.setPen(textOn(shades.his));
                painter.drawText(box, static_cast<int>(Qt::AlignLeft) | upper, hisRank);
                painter.setPen(textOn(shades.hers));
                painter.drawText(box, static_cast<int>(Qt::AlignRight) | lower, herRank);
            } else if (!scene.cells.isMatched(man, woman)) {
                painter.setPen(textOn(shades.his));
                painter.drawText(cell, Qt::AlignCenter, scene.shading == GridShading::MansRank ? hisRank : herRank);
            }
        }
    }
}

void paintMarks(QPainter& painter, const GridScene& scene)
{
    const GridLayout& grid = scene.layout;
    const int right = grid.columnEdge(grid.n);
    // The men of the last swap: their whole rows outlined, under the marks of the cells.
    for (const int man : scene.cells.swappedMen()) {
        painter.setPen(QPen(qColour(grid_colour::Swapped), 2));
        painter.setBrush(Qt::NoBrush);
        // The outline starts one pixel outside the row's top and left edges and is one pixel
        // taller than the row.
        painter.drawRect(QRect(grid.left - 1, grid.rowEdge(man - 1) - 1, right - grid.left + 1,
                               grid.rowEdge(man) - grid.rowEdge(man - 1) + 1));
    }
    const Matching& matching = scene.cells.matching();
    for (int man = 1; man <= static_cast<int>(matching.size()); ++man) {
        // A woman number below 1 means the man has no partner yet.
        const int woman = matching[static_cast<std::size_t>(man - 1)];
        if (woman < 1)
            continue; // not matched yet (a replay of proposals)
        painter.fillRect(qRect(grid.matchedMark(man, woman)), qColour(grid_colour::Matched));
    }
    const int smaller = grid.smallestCell();
    for (const BlockingPair& pair : scene.cells.blockingPairs()) {
        const QRect box = qRect(grid.cell(pair.man, pair.woman));
        // For cells of at least 6 pixels the frame is 3 pixels wide from 16 pixels up and 2 below
        // that. It is inset by half the pen width, for example 1.5 for a 3-pixel pen, so the
        // stroke stays inside the cell. Smaller cells are filled red instead.
        if (smaller >= 6) {
            const int pen = smaller >= 16 ? 3 : 2;
            painter.setPen(QPen(qColour(grid_colour::Blocking), pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRectF(box).adjusted(pen / 2.0, pen / 2.0, -pen / 2.0, -pen / 2.0));
        } else {
            painter.fillRect(box, qColour(grid_colour::Blocking));
        }
    }
}

void paintNumbers(QPainter& painter, const GridScene& scene, const QRect& view, bool zoomed)
{
    const GridLayout& grid = scene.layout;
    const QFontMetrics& metrics = scene.metrics;
    const int dx = view.left();
    const int dy = view.top();
    // When zoomed, strips in the window colour are painted across the top and left of the view, so
    // cells scrolled beneath the headings do not show through.
    if (zoomed) {
        painter.fillRect(QRect(dx, dy, view.width(), grid.top - 1), scene.palette.color(QPalette::Window));
        painter.fillRect(QRect(dx, dy, grid.left - 1, view.height()), scene.palette.color(QPalette::Window));
    }
    painter.setPen(scene.palette.color(QPalette::WindowText));
    for (int i = 1; i <= grid.n; ++i) {
        // Only row 1 and every rowStep-th row are labelled. With a rowStep of 5, that gives rows
        // 1, 5, 10, 15 and so on.
        if (i != 1 && i % grid.rowStep != 0)
            continue;
        const int centre = (grid.rowEdge(i - 1) + grid.rowEdge(i)) / 2;
        // A row whose centre has been scrolled up into the column-heading band is left unlabelled.
        if (centre - dy < grid.top)
            continue; // under the column numbers
        const QRect row(dx, centre - metrics.height() / 2, grid.left - 4, metrics.height());
        painter.drawText(row, Qt::AlignRight | Qt::AlignVCenter, rowHeadingText(scene, i));
    }
    const bool columnNames = scene.text.columnHeadingLines > 1;
    for (int i = 1; i <= grid.n; ++i) {
        if (i != 1 && i % grid.columnStep != 0)
            continue;
        const int centre = (grid.columnEdge(i - 1) + grid.columnEdge(i)) / 2;
        const int textWidth = metrics.horizontalAdvance(QString::number(i));
        // Only a zoomed view skips column numbers that would overlap the row headings.
        if (centre - textWidth / 2 - dx < grid.left - 2 && zoomed)
            continue; // under the row numbers
        painter.drawText(centre - textWidth / 2, dy + GridMargin + metrics.ascent(), QString::number(i));
        if (!columnNames)
            continue;
        const QString name = columnNameText(scene, i);
        if (name.isEmpty())
            continue;
        const int nameWidth = metrics.horizontalAdvance(name);
        // A woman's name goes on a second heading line, below her number.
        painter.drawText(centre - nameWidth / 2, dy + GridMargin + metrics.height() + metrics.ascent(), name);
    }
}

QString columnNameText(const GridScene& scene, int woman)
{
    const GridLayout& grid = scene.layout;
    if (scene.text.columnHeadingLines < 2)
        return {};
    // In the column's width, or the columns' up to the next heading.
    const int room = grid.columnEdge(std::min(grid.n, woman - 1 + grid.columnStep)) - grid.columnEdge(woman - 1) - 2;
    const QString name = scene.metrics.elidedText(QString::fromStdString(nameOf(scene.names.women, woman)), Qt::ElideRight,
                                                  std::max(0, room));
    // A name elided down to the ellipsis alone conveys nothing, so it is dropped.
    return name == QStringLiteral("\u2026") ? QString() : name;
}

QString rowHeadingText(const GridScene& scene, int man)
{
    // A rowHeadingWidth of zero means the layout left no room for names, so rows show only their
    // numbers.
    if (scene.text.rowHeadingWidth == 0)
        return QString::number(man);
    return scene.metrics.elidedText(QString::fromStdString(personHeading(scene.names.men, man)), Qt::ElideRight,
                                    scene.layout.left - 4 - GridMargin);
}

void paintFocusFrame(QPainter& painter, const GridScene& scene)
{
    const GridLayout& grid = scene.layout;
    painter.setPen(QPen(scene.palette.color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    // The frame sits 3 pixels outside the grid on every side, which is why it is 5 pixels wider
    // and taller than the cell area.
    painter.drawRect(
        QRect(grid.left - 3, grid.top - 3, grid.columnEdge(grid.n) - grid.left + 5, grid.rowEdge(grid.n) - grid.top + 5));
}

} // namespace stablematch
