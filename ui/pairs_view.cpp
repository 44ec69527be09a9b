/*
 * Holds one instance's size, people's names and the matching shown, and draws them as two columns
 * joined by lines. setSize forgets the matching; setMatching stores it only when the size is
 * drawable and derives m_lines from it through pairsLines. paintEvent lays everything out through
 * layout() and paints from m_lines. Each setter ends with describe(), so the accessible
 * description follows what is drawn. Saving renders the widget with readerDescription() as the
 * picture's description.
 */
#include "ui/pairs_view.h"

#include "ui/grid_descriptions.h"
#include "ui/picture_file.h"
#include "ui/plain_text.h"
#include "window_model/grid_cells.h"
#include "window_model/people_names.h"

#include <QAccessible>
#include <QAction>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace stablematch {

namespace {

// The legend under the columns wraps onto at most this many lines.
constexpr int LegendLines = 2;

// Only red, green and blue are taken, so the colour is always opaque.
QColor qColour(GridColour colour) { return {colour.red, colour.green, colour.blue}; }

// The one label text for a person, used both for painting and for measuring labelWidth().
QString heading(const std::vector<std::string>& side, int person) { return QString::fromStdString(personHeading(side, person)); }

// A small diamond round a point, the mark of the last swap's pairs at each end of their lines.
void paintDiamond(QPainter& painter, QPointF centre, qreal radius)
{
    // Top, right, bottom, left: a square turned on its corner whose diagonals are 2 × radius, so
    // 10 pixels across for the radius of 5 used below.
    const QPointF corners[] = {centre + QPointF(0, -radius), centre + QPointF(radius, 0), centre + QPointF(0, radius),
                               centre + QPointF(-radius, 0)};
    painter.drawPolygon(corners, 4);
}

} // namespace

PairsView::PairsView(QWidget* parent) : QWidget(parent)
{
    // paintEvent fills its whole rectangle first, so Qt need not clear the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(tr("Pairs view"));
    auto* save = new QAction(tr("Save the pairs as a picture…"), this);
    connect(save, &QAction::triggered, this, &PairsView::saveImageWithDialog);
    addAction(save);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    // Gives the empty view its description before any run.
    describe();
}

void PairsView::setSize(int n)
{
    // The old instance's pairs are dropped so they are never drawn against the new size;
    // updateGeometry because minimumSizeHint depends on m_n.
    m_n = n;
    m_matching.clear();
    m_blocking.clear();
    m_swappedMen.clear();
    m_lines.clear();
    updateGeometry();
    describe();
    update();
}

void PairsView::setNames(PeopleNames names)
{
    m_names = std::move(names);
    // Names change labelWidth() and so the layout and size hints.
    updateGeometry();
    describe();
    update();
}

void PairsView::setMatching(const Matching& matching, const std::vector<BlockingPair>& blocking,
                            const std::vector<int>& swappedMen)
{
    if (!drawsPairs())
        return; // the sentence says to use the grid; nothing to keep
    // m_lines is recomputed only here, from these three stored copies.
    m_matching = matching;
    m_blocking = blocking;
    m_swappedMen = swappedMen;
    m_lines = pairsLines(m_matching, m_blocking, m_swappedMen);
    describe();
    update();
}

QString PairsView::readerDescription() const
{
    // The cases go from no instance, to a size too large to draw, to no matching yet, and only
    // then to the pairs themselves.
    if (m_n == 0)
        return tr("Empty until a run: then the matching as two columns of people, men on the left and women on the "
                  "right, with a line per pair.");
    if (!drawsPairs())
        return tr("With %1 people a side the pairs are not drawn: their lines would cross too often to be followed. "
                  "The grid shows this matching.")
            .arg(m_n);
    if (m_matching.empty())
        return countedText(m_n, tr("%1 man on the left, %1 woman on the right; no matching shown yet."),
                           tr("%1 men on the left, %1 women on the right; no matching shown yet."));
    QStringList pairs;
    QStringList blocking;
    for (const PairsLine& line : m_lines) {
        const QString pair =
            tr("man %1 with woman %2").arg(describedPerson(m_names.men, line.man), describedPerson(m_names.women, line.woman));
        (line.kind == PairsLineKind::Matched ? pairs : blocking) += pair;
    }
    QString text = tr("Pairs: %1.").arg(pairs.join(QStringLiteral("; ")));
    text += QLatin1Char(' ')
            + (blocking.isEmpty() ? tr("Stable, no blocking pair.")
                                  : tr("Blocking pairs, drawn dashed: %1.").arg(blocking.join(QStringLiteral("; "))));
    // The last swap is only read out when it names exactly two men.
    if (m_swappedMen.size() == 2)
        text += QLatin1Char(' ')
                + tr("The last swap made the pairs of men %1 and %2, drawn thick with a diamond at each end.")
                      .arg(describedPerson(m_names.men, m_swappedMen[0]), describedPerson(m_names.men, m_swappedMen[1]));
    return text;
}

void PairsView::describe()
{
    setAccessibleDescription(readerDescription());
    // The change event is only built when an assistive client is listening.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

int PairsView::labelWidth() const
{
    const QFontMetrics metrics = fontMetrics();
    int widest = metrics.horizontalAdvance(tr("Women"));
    // Only the labels that are drawn are measured, so at most PairsLargestN per side. The "Women"
    // heading sets the minimum width.
    for (int person = 1; person <= std::min(m_n, PairsLargestN); ++person)
        widest = std::max({widest, metrics.horizontalAdvance(heading(m_names.men, person)),
                           metrics.horizontalAdvance(heading(m_names.women, person))});
    return widest + 6; // room for the bold labels of the last swap
}

PairsLayout PairsView::layout() const
{
    // The legend's lines and 4 pixels are kept under the columns, the same room minimumSizeHint
    // adds.
    return pairsLayout(m_n, width(), height() - LegendLines * fontMetrics().lineSpacing() - 4, fontMetrics().height(),
                       labelWidth());
}

QSize PairsView::sizeHint() const { return {360, minimumSizeHint().height()}; }

QSize PairsView::minimumSizeHint() const
{
    // With nothing drawn, the minimum height is one row's, so the explanatory sentence still has
    // room.
    const int n = drawsPairs() ? m_n : 1;
    return {120, PairsLayout::neededHeight(n, fontMetrics().height()) + LegendLines * fontMetrics().lineSpacing() + 4};
}

void PairsView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const QColor ink = palette().color(QPalette::WindowText);
    painter.setPen(ink);
    // Focus ring in the highlight colour; save and restore give the ink pen back afterwards.
    if (hasFocus()) {
        painter.save();
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
        painter.restore();
    }
    // Either the invitation to run or the reason the size is not drawn, word-wrapped in the inset
    // rectangle.
    if (!drawsPairs()) {
        const QString text = m_n == 0 ? tr("Press RUN: the matching is drawn here as two columns of people, a line "
                                           "for each pair.")
                                      : tr("With %1 people a side the pairs view would be %1 lines crossing one another, "
                                           "too many to follow; it draws up to %2 a side. Choose the grid to see this "
                                           "matching.")
                                            .arg(m_n)
                                            .arg(PairsLargestN);
        painter.drawText(rect().adjusted(3 * GridMargin, 3 * GridMargin, -3 * GridMargin, -3 * GridMargin),
                         Qt::AlignCenter | Qt::TextWordWrap, text);
        return;
    }
    const PairsLayout pairs = layout();
    const QFontMetrics metrics = fontMetrics();
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.drawText(QRect(pairs.menLeft, pairs.headingTop, pairs.menRight - pairs.menLeft - 10, metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, tr("Men"));
    painter.drawText(QRect(pairs.womenLeft + 10, pairs.headingTop, pairs.womenRight - pairs.womenLeft - 10, metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, tr("Women"));

    // The labels: the people of the last swap's pairs in bold.
    std::vector<int> swappedWomen;
    // Only the men of the last swap are stored; its women are read off the lines flagged swapped.
    for (const PairsLine& line : m_lines)
        if (line.swapped)
            swappedWomen.push_back(line.woman);
    for (int person = 1; person <= pairs.n; ++person) {
        const bool manSwapped = std::ranges::find(m_swappedMen, person) != m_swappedMen.end();
        const bool womanSwapped = std::ranges::find(swappedWomen, person) != swappedWomen.end();
        const GridRect man = pairs.manLabel(person);
        const GridRect woman = pairs.womanLabel(person);
        // A swapped person's label is bold and elided to the label width, which labelWidth()
        // widened by 6 for this.
        painter.setFont(manSwapped ? bold : font());
        painter.drawText(QRect(man.left, man.top, man.width, man.height), Qt::AlignRight | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(heading(m_names.men, person), Qt::ElideRight, man.width));
        painter.setFont(womanSwapped ? bold : font());
        painter.drawText(QRect(woman.left, woman.top, woman.width, woman.height), Qt::AlignLeft | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(heading(m_names.women, person), Qt::ElideRight, woman.width));
    }
    painter.setFont(font());

    // The lines: matched ones solid, blocking ones dashed over them, the last swap's thick.
    painter.setRenderHint(QPainter::Antialiasing);
    // A line runs from the right edge of the men's column to the left edge of the women's, at the
    // centres of the two rows.
    const auto ends = [&pairs](const PairsLine& line) {
        return std::pair{QPointF(pairs.menRight, pairs.rowCentre(line.man)),
                         QPointF(pairs.womenLeft, pairs.rowCentre(line.woman))};
    };
    for (const PairsLine& line : m_lines) {
        const auto [from, to] = ends(line);
        // Blocking takes precedence over swapped when choosing the pen, but any swapped line still
        // gets its diamonds.
        if (line.kind == PairsLineKind::Blocking) {
            painter.setPen(QPen(qColour(grid_colour::Blocking), 2, Qt::DashLine, Qt::FlatCap));
        } else if (line.swapped) {
            painter.setPen(QPen(qColour(grid_colour::Swapped), 4, Qt::SolidLine, Qt::RoundCap));
        } else {
            painter.setPen(QPen(ink, 1.5));
        }
        painter.drawLine(from, to);
        if (line.swapped) {
            painter.setPen(QPen(ink, 1));
            painter.setBrush(qColour(grid_colour::Swapped));
            paintDiamond(painter, from, 5);
            paintDiamond(painter, to, 5);
            // The brush is cleared so that later shapes are not filled.
            painter.setBrush(Qt::NoBrush);
        }
    }
    // Antialiasing is turned off again before the legend text is drawn.
    painter.setRenderHint(QPainter::Antialiasing, false);

    // The legend, in words, under the columns.
    painter.setPen(ink);
    // The legend sits 4 pixels under the columns but never lower than fits. With a height of 300
    // and a line spacing of 16, it starts no lower than 300 − 32 − 2 = 266; with the columns
    // ending at 200, it starts at 204.
    const int legendTop = std::min(height() - LegendLines * metrics.lineSpacing() - 2, pairs.bottom() + 4);
    painter.drawText(QRect(GridMargin, legendTop, width() - 2 * GridMargin, LegendLines * metrics.lineSpacing()),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                     tr("Solid: matched · dashed: blocking pair · thick with ◆ at the ends: the last swap's pairs"));
}

Expected<void> PairsView::saveImage(const QString& fileName)
{
    // The SVG's description is the same text a screen reader gets.
    return saveWidgetPicture(*this, fileName, tr("Pairs view"), readerDescription());
}

void PairsView::saveImageWithDialog()
{
    // Offers "pairs.png" as the starting name; a failure is shown in a message box by the helper.
    saveWidgetPictureWithDialog(*this, tr("Save the Pairs"), QStringLiteral("pairs.png"), tr("Pairs view"), readerDescription());
}

} // namespace stablematch
