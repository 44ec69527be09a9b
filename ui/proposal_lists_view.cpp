/*
 * Draws a Gale–Shapley run's preference lists as two tables, the proposers' and the receivers',
 * and marks them from a ProposalBoard it is handed. setInstance turns the instance into the
 * proposing side's terms, builds both sides' lists once and gives an unmarked board; setBoard then
 * only swaps the board and repaints, while refresh measures again whenever the instance, the font
 * or the available width changes. Every drawing position comes from m_metrics, which measure
 * fills; paintColumn, entryRect and sizeHint all depend on it. Painting is clipped to rows and
 * entries inside the dirty rectangle.
 */
#include "ui/proposal_lists_view.h"

#include "window_model/gale_shapley_replay.h"
#include "window_model/grid_cells.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStringList>

#include <algorithm>

namespace stablematch {

namespace {

// Pixels: Margin surrounds both tables, and ColumnGap separates them when they stand side by side.
constexpr int Margin = 6;
constexpr int ColumnGap = 28;
constexpr int EntryEms = 9; // the widest name an entry or a row's label shows whole, in widths of M

// People are numbered from 1 and vectors from 0, so person 1 maps to index 0.
std::size_t at(int person) { return static_cast<std::size_t>(person - 1); }

// The frame drawn round the row of a person who just proposed uses the grid's Swapped colour.
QColor proposerColour() { return {grid_colour::Swapped.red, grid_colour::Swapped.green, grid_colour::Swapped.blue}; }

} // namespace

ProposalListsView::ProposalListsView(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(tr("Preference lists"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Measures once even while empty, so m_metrics and the reader's description exist before any
    // instance is given.
    refresh();
}

void ProposalListsView::setInstance(const Instance& instance, const PeopleNames& names, ProposingSide side)
{
    m_side = side;
    m_names = names;
    // Both lists and every mark are read from this converted copy, never from the instance passed
    // in.
    m_proposing = proposingInstance(instance, side);
    // The false flag builds the proposers' lists and the true flag the receivers', which is the
    // order m_lists keeps.
    m_lists[0] = preferenceLists(m_proposing, false);
    m_lists[1] = preferenceLists(m_proposing, true);
    // at(n + 1) is n, so each vector holds n zeros; for n = 5, two vectors of five zeros and no
    // proposer yet.
    m_board =
        ProposalBoard{side, instance.n, std::vector<int>(at(instance.n + 1), 0), std::vector<int>(at(instance.n + 1), 0), {}};
    refresh();
}

void ProposalListsView::clear()
{
    // With n back at 0, paintEvent shows the prompt, sizeHint gives 200 by 100 and markAt is never
    // reached.
    m_proposing = Instance{};
    m_names = {};
    m_lists[0].clear();
    m_lists[1].clear();
    m_board = ProposalBoard{};
    refresh();
}

void ProposalListsView::setBoard(const ProposalBoard& board)
{
    // A new board changes marks but not sizes, so there is no measuring here: only the description
    // and a repaint.
    m_board = board;
    setAccessibleDescription(readerDescription());
    update();
}

void ProposalListsView::refresh()
{
    // Measuring comes first because sizeHint, called by updateGeometry and adjustSize, reads
    // m_metrics.
    m_metrics = measure();
    setAccessibleDescription(readerDescription());
    updateGeometry();
    adjustSize();
    update();
}

QString ProposalListsView::label(bool woman, int person) const
{
    return QString::fromStdString(personLabel(m_names, woman, person));
}

QString ProposalListsView::entryText(bool woman, int person) const
{
    const std::vector<std::string>& side = woman ? m_names.women : m_names.men;
    if (at(person) < side.size() && !side[at(person)].empty())
        return QString::fromStdString(side[at(person)]);
    return QString::number(person);
}

ProposalListsView::Metrics ProposalListsView::measure() const
{
    Metrics metrics;
    const QFontMetrics plain = fontMetrics();
    QFont boldFont = font();
    boldFont.setBold(true);
    const QFontMetrics bold(boldFont);
    // A row is 10 pixels taller than the text, leaving room for the frame round a held entry.
    metrics.line = plain.height() + 10;
    const int n = m_proposing.n;
    int widestLabel = 0;
    // Starts with the width of the largest number so that an unnamed entry, drawn as its number,
    // always fits.
    int widestEntry = bold.horizontalAdvance(QString::number(std::max(n, 1)));
    for (const bool woman : {false, true}) {
        for (int person = 1; person <= n; ++person) {
            widestLabel = std::max(widestLabel, bold.horizontalAdvance(label(woman, person)));
            widestEntry = std::max(widestEntry, bold.horizontalAdvance(entryText(woman, person)));
        }
    }
    // The label column is capped at EntryEms widths of M and gets room for the "▶ " marker, the
    // colon and 12 pixels of padding.
    metrics.label = std::min(widestLabel, EntryEms * plain.horizontalAdvance(QLatin1Char('M')))
                    + bold.horizontalAdvance(QStringLiteral("▶ :")) + 12;
    // A long name is cut short (see entryText): the lists stay a table.
    metrics.entry = std::min(widestEntry, EntryEms * plain.horizontalAdvance(QLatin1Char('M'))) + 14;
    metrics.heading = bold.height() + 6;
    // One table's width: for a 100-pixel label column, 60-pixel entries and n = 4, that is 340.
    metrics.width = metrics.label + n * metrics.entry;
    // No width given yet (m_available at 0 or below) counts as room; otherwise both tables, the
    // gap and the margins must fit. With width 340 that needs 720, so an available width of 700
    // puts the receivers below.
    const bool beside = m_available <= 0 || 2 * metrics.width + ColumnGap + 2 * Margin <= m_available;
    metrics.receiversLeft = beside ? Margin + metrics.width + ColumnGap : Margin;
    // Below means under the proposers' heading and n rows, plus half a row of space.
    metrics.receiversTop = beside ? Margin : Margin + metrics.heading + n * metrics.line + metrics.line / 2;
    return metrics;
}

void ProposalListsView::setAvailableWidth(int width)
{
    // A resize that leaves the width the same skips measuring and relayout.
    if (width == m_available)
        return;
    m_available = width;
    refresh();
}

// The top left corner of one side's heading; its rows start a heading lower.
QPoint ProposalListsView::origin(bool receivers) const
{
    return receivers ? QPoint(m_metrics.receiversLeft, m_metrics.receiversTop) : QPoint(Margin, Margin);
}

QRect ProposalListsView::entryRect(bool receivers, int person, int place) const
{
    const QPoint corner = origin(receivers);
    // Mirrors the box that paintColumn computes for each entry; the two must change together.
    return {corner.x() + m_metrics.label + (place - 1) * m_metrics.entry,
            corner.y() + m_metrics.heading + (person - 1) * m_metrics.line, m_metrics.entry, m_metrics.line};
}

int ProposalListsView::entryAt(bool receivers, int person, int place) const
{
    // person and place count from 1 up to n, and setInstance must already have filled the lists.
    return m_lists[receivers ? 1 : 0][at(person)][at(place)];
}

ListMark ProposalListsView::markAt(bool receivers, int person, int place) const
{
    const int other = entryAt(receivers, person, place);
    // entryMark takes the proposer first, then the receiver, so the arguments swap on a receiver's
    // row.
    return receivers ? entryMark(m_board, m_proposing, other, person) : entryMark(m_board, m_proposing, person, other);
}

QSize ProposalListsView::sizeHint() const
{
    if (m_proposing.n == 0)
        return {200, 100};
    const QPoint receivers = origin(true);
    // The receivers' table lies right of or below the proposers', so its far corner plus a margin
    // bounds both layouts.
    return {receivers.x() + m_metrics.width + Margin,
            receivers.y() + m_metrics.heading + m_proposing.n * m_metrics.line + Margin};
}

// A layout cannot shrink the view below its tables, so a scroll area scrolls instead of squeezing
// them.
QSize ProposalListsView::minimumSizeHint() const { return sizeHint(); }

void ProposalListsView::changeEvent(QEvent* event)
{
    // Every measurement derives from the font, so a font change measures again.
    if (event->type() == QEvent::FontChange)
        refresh();
    QWidget::changeEvent(event);
}

QString ProposalListsView::readerDescription() const
{
    const int n = m_proposing.n;
    if (n == 0)
        return tr("Empty until a run: then each person's preference list, first choice first.");
    const bool women = m_side == ProposingSide::Women;
    // Beyond 12 people, a summary replaces the n squared entries that would otherwise be read out.
    if (n > 12)
        return tr("The preference lists of %1 proposers and %1 receivers; the grid view suits an instance this large.").arg(n);
    QStringList rows;
    for (int person = 1; person <= n; ++person) {
        QStringList entries;
        for (int place = 1; place <= n; ++place) {
            // Entries on a proposer's list belong to the other side, hence !women.
            const QString who = entryText(!women, entryAt(false, person, place));
            switch (markAt(false, person, place)) {
            case ListMark::Held:
                entries += tr("%1 (engaged)").arg(who);
                break;
            case ListMark::Struck:
                entries += tr("%1 (struck through)").arg(who);
                break;
            case ListMark::Open:
                entries += who;
                break;
            }
        }
        rows += tr("%1: %2").arg(label(women, person), entries.join(QStringLiteral(", ")));
    }
    // Rows are joined with ". " and end with a full stop, so each list reads as one sentence.
    return rows.join(QStringLiteral(". ")) + QLatin1Char('.');
}

void ProposalListsView::paintColumn(QPainter& painter, bool receivers, const QRect& dirty) const
{
    const int n = m_proposing.n;
    // The proposers are women when the women propose; the receivers the other side.
    const bool rowsAreWomen = receivers == (m_side == ProposingSide::Men);
    const Metrics& metrics = m_metrics;
    const int left = origin(receivers).x();
    const int rowsTop = origin(receivers).y() + metrics.heading;
    QFont plainFont = font();
    QFont boldFont = font();
    boldFont.setBold(true);
    const QColor text = palette().color(QPalette::WindowText);
    QColor faded = text;
    // Struck entries are drawn faded as well as crossed out.
    faded.setAlphaF(0.55F);

    painter.setFont(boldFont);
    painter.setPen(text);
    // The receivers' heading names whose lists they are, and the proposers' heading says who
    // proposes.
    const QString heading = receivers ? (rowsAreWomen ? tr("The women's lists") : tr("The men's lists"))
                                      : (rowsAreWomen ? tr("The women propose") : tr("The men propose"));
    painter.drawText(QRect(left, origin(receivers).y(), metrics.width, metrics.heading), Qt::AlignLeft | Qt::AlignTop, heading);

    // Only the rows in the part to be drawn: a large instance has many.
    const int first = std::max(1, (dirty.top() - rowsTop) / metrics.line + 1);
    // The row under a y coordinate is (y − rowsTop) / line + 1. With rowsTop 30, 30-pixel rows and
    // a dirty top of 100, drawing starts at row 3.
    const int last = std::min(n, (dirty.bottom() - rowsTop) / metrics.line + 1);
    for (int person = first; person <= last; ++person) {
        const int top = rowsTop + (person - 1) * metrics.line;
        // binary_search needs justProposed sorted. Only proposers' rows can carry the arrow and
        // the frame.
        const bool proposed = !receivers && std::ranges::binary_search(m_board.justProposed, person);
        if (proposed) {
            painter.setPen(QPen(proposerColour(), 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(QRect(left - 3, top + 1, metrics.width + 4, metrics.line - 2), 4, 4);
        }
        painter.setFont(proposed ? boldFont : plainFont);
        painter.setPen(text);
        // The name is cut in its middle to the label column, less the marker's width and 8 pixels,
        // so the "▶ " and the colon still fit.
        const QString name = painter.fontMetrics().elidedText(label(rowsAreWomen, person), Qt::ElideMiddle,
                                                              metrics.label
                                                                  - painter.fontMetrics().horizontalAdvance(QStringLiteral("▶ :"))
                                                                  - 8);
        painter.drawText(QRect(left, top, metrics.label, metrics.line), Qt::AlignVCenter | Qt::AlignLeft,
                         (proposed ? QStringLiteral("▶ ") : QString()) + name + QLatin1Char(':'));
        for (int place = 1; place <= n; ++place) {
            const QRect box(left + metrics.label + (place - 1) * metrics.entry, top, metrics.entry, metrics.line);
            // Entries outside the dirty rectangle are skipped; in wide tables most of them are.
            if (!box.intersects(dirty))
                continue;
            // A board with n at 0 has nothing to mark, so markAt is not consulted.
            const ListMark mark = m_board.n == 0 ? ListMark::Open : markAt(receivers, person, place);
            painter.setFont(mark == ListMark::Held ? boldFont : plainFont);
            const QString who = painter.fontMetrics().elidedText(entryText(!rowsAreWomen, entryAt(receivers, person, place)),
                                                                 Qt::ElideMiddle, metrics.entry - 10);
            painter.setPen(mark == ListMark::Struck ? faded : text);
            painter.drawText(box, Qt::AlignCenter, who);
            if (mark == ListMark::Struck) {
                // The strike is 4 pixels wider than the drawn text, centred on it and 1 pixel
                // under the box's middle.
                const int width = painter.fontMetrics().horizontalAdvance(who) + 4;
                const int y = box.center().y() + 1;
                painter.setPen(QPen(text, 1.5));
                painter.drawLine(box.center().x() - width / 2, y, box.center().x() + width / 2, y);
            } else if (mark == ListMark::Held) {
                painter.setPen(QPen(text, 2));
                painter.setBrush(Qt::NoBrush);
                // The frame sits 3 pixels in from the sides and 4 from top and bottom, inside the
                // entry's box.
                painter.drawRoundedRect(QRectF(box).adjusted(3, 4, -3, -4), 6, 6);
            }
        }
    }
}

void ProposalListsView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_proposing.n == 0) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect().adjusted(Margin, Margin, -Margin, -Margin), Qt::AlignCenter | Qt::TextWordWrap,
                         tr("Press RUN: each person's preference list is written here."));
        return;
    }
    // Both tables get the same dirty rectangle, and each draws only its own rows within it.
    paintColumn(painter, false, event->rect());
    paintColumn(painter, true, event->rect());
}

} // namespace stablematch
