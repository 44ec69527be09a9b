/*
 * Fills the lattice page from a finished run: a drawn diagram, a grid showing one matching, and a
 * list of rotations. showRunEnd copies what it needs from the session and picks a mode by whether
 * the lattice is complete: each stable matching as a node with edges that each eliminate one
 * rotation, or else the rotation poset with one node per rotation. Clicks on the view and
 * selection in the rotation list both lead to showNode or to a highlight, and showNode reads
 * m_lattice.complete again to decide whether its index names a matching or a rotation. clear runs
 * at construction and before each run is shown.
 */
#include "ui/lattice_page.h"

#include "ui/lattice_view.h"
#include "ui/matching_grid.h"
#include "ui/plain_text.h"
#include "window_model/people_names.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

namespace stablematch {

namespace {

// Beyond this many rotations even the poset is too dense to draw (and its order too slow to
// reduce): the list still names them.
constexpr int MaxDrawnRotations = 400;

// Costs in a fixed order, men, women, egalitarian, sex-equality, regret, each arg filling the next
// numbered placeholder.
QString costsText(const MatchingCosts& costs)
{
    return LatticePage::tr("men %1, women %2, egalitarian %3, sex-equality %4, regret %5")
        .arg(costs.men)
        .arg(costs.women)
        .arg(costs.egalitarian)
        .arg(costs.sexEquality)
        .arg(costs.regret);
}

// A person as the lattice writes them: the name when they have one, else "m3" or "w3".
QString person(const std::vector<std::string>& names, int number, bool man)
{
    // An empty name from nameOf falls back to the numbered form: man 3 without a name gives "m3".
    if (const std::string& name = nameOf(names, number); !name.empty())
        return inSentence(QString::fromStdString(name));
    return (man ? LatticePage::tr("m%1") : LatticePage::tr("w%1")).arg(number);
}

// Each man's move, "Adam: Ann → Bea", in the rotation's order: each man gets the woman of the
// man after him, the last one the first one's.
QStringList rotationMoves(const Rotation& rotation, const PeopleNames& names)
{
    QStringList moves;
    const std::size_t count = rotation.pairs.size();
    for (std::size_t at = 0; at < count; ++at) {
        const auto& [man, woman] = rotation.pairs[at];
        // The next pair's woman, wrapping round to the first pair's for the last man: with pairs
        // (1,2), (4,5), (6,3), man 1 goes from w2 to w5, man 4 from w5 to w3 and man 6 from w3 to
        // w2.
        const int next = rotation.pairs[(at + 1) % count][1];
        moves << LatticePage::tr("%1: %2 → %3")
                     .arg(person(names.men, man, true), person(names.women, woman, false), person(names.women, next, false));
    }
    return moves;
}

// "1 rotation eliminated", "3 rotations eliminated".
QString eliminatedText(int rotations)
{
    return rotations == 1 ? LatticePage::tr("1 rotation eliminated") : LatticePage::tr("%1 rotations eliminated").arg(rotations);
}

QString stableMatchingsText(long long count)
{
    return countedText(count, LatticePage::tr("%1 stable matching"), LatticePage::tr("%1 stable matchings"));
}

QString rotationsText(long long count)
{
    return countedText(count, LatticePage::tr("%1 rotation"), LatticePage::tr("%1 rotations"));
}

QString rotationText(const Rotation& rotation, int number, const PeopleNames& names)
{
    // The men's change gets a literal plus before it, the women's is printed as the number is;
    // rotations are numbered from 1 on screen but indexed from 0 in the poset.
    return LatticePage::tr("ρ%1: %2; men +%3, women %4")
        .arg(number)
        .arg(rotationMoves(rotation, names).join(QStringLiteral("; ")))
        .arg(rotation.menChange)
        .arg(rotation.womenChange);
}

} // namespace

LatticePage::LatticePage(QWidget* parent) : QWidget(parent)
{
    m_explanation = new QLabel(this);
    m_explanation->setObjectName(QStringLiteral("LatticeExplanation"));
    m_explanation->setWordWrap(true);
    m_explanation->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_view = new LatticeView(this);
    m_view->setObjectName(QStringLiteral("LatticeView"));
    m_legend = new QLabel(this);
    m_legend->setWordWrap(true);
    m_legend->setObjectName(QStringLiteral("LatticeLegend"));
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("LatticeNodeCaption"));
    m_caption->setWordWrap(true);
    m_caption->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_grid = new MatchingGrid(this);
    m_grid->setObjectName(QStringLiteral("LatticeGrid"));
    m_rotations = new QListWidget(this);
    m_rotations->setObjectName(QStringLiteral("RotationList"));
    m_rotations->setAccessibleName(tr("Rotations"));
    m_rotations->setAccessibleDescription(tr("The instance's rotations; the one selected is highlighted in the diagram"));
    m_rotations->setWordWrap(true);
    // With no eliding, no horizontal scroll bar and Adjust mode, long rotation texts wrap to the
    // list's width instead of being cut off.
    m_rotations->setTextElideMode(Qt::ElideNone);
    m_rotations->setResizeMode(QListView::Adjust);
    m_rotations->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_rotations->setToolTip(tr("Each rotation moves its men one step down their lists, each to the next man's woman. "
                               "Select one to highlight where it is eliminated."));

    // One layout tree for the left column, so that the wrapped explanation gets the height
    // its width needs.
    auto* leftLayout = new QVBoxLayout;
    leftLayout->addWidget(m_explanation);
    leftLayout->addWidget(m_view, 1);
    leftLayout->addWidget(m_legend);
    // The right side is a vertical splitter: caption and grid above the rotation list, sharing
    // height 3 to 1, and neither may be collapsed to nothing.
    auto* right = new QSplitter(Qt::Vertical, this);
    auto* gridBox = new QWidget(right);
    auto* gridLayout = new QVBoxLayout(gridBox);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->addWidget(m_caption);
    gridLayout->addWidget(m_grid, 1);
    right->addWidget(gridBox);
    right->addWidget(m_rotations);
    right->setStretchFactor(0, 3);
    right->setStretchFactor(1, 1);
    right->setChildrenCollapsible(false);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    // The left column and the splitter share the width 3 to 2.
    layout->addLayout(leftLayout, 3);
    layout->addWidget(right, 2);

    m_view->setToolTip(keysText());
    // A click on a node shows it, a new row in the list goes through rotationSelected, which
    // decides by mode what that row means.
    connect(m_view, &LatticeView::nodeClicked, this, &LatticePage::showNode);
    connect(m_rotations, &QListWidget::currentRowChanged, this, &LatticePage::rotationSelected);
    // Starts empty, so the page is in a defined state before any run is shown.
    clear();
}

void LatticePage::clear()
{
    // m_swapFinal, m_swapBlocking and m_numbers are left as they are: showRunEnd sets the first
    // two itself, and drawLattice rebuilds m_numbers before showNode reads it in lattice mode.
    m_instance = Instance{};
    m_names = PeopleNames{};
    m_lattice = StableLattice{};
    m_marks.clear();
    m_view->clear();
    m_grid->clear();
    m_rotations->clear();
    m_caption->clear();
    m_legend->clear();
    m_explanation->clear(); // the empty view says what will be drawn
    // The grid gets the lattice wording here; drawPoset replaces it with the rotation wording.
    m_grid->setAccessibleName(tr("The chosen stable matching"));
}

QString LatticePage::explanation() const { return m_explanation->text(); }

QString LatticePage::nodeCaption() const { return m_caption->text(); }

void LatticePage::showRunEnd(const RunSession& session)
{
    clear();
    // endAnalysis and record are used without a check, so the session must have finished its end
    // analysis before this is called.
    const RunEndAnalysis& end = *session.endAnalysis();
    const Instance& instance = session.record()->instance;
    m_instance = instance;
    m_swapFinal = end.analysis.swapMethod.run.matching;
    m_swapBlocking = end.analysis.swapMethod.blockingPairs;
    m_lattice = end.lattice;
    m_names = session.names();
    m_grid->setNames(session.names());
    m_grid->setInstance(instance);
    // The list's signals stay blocked for the rest of this call, so filling it and selecting a row
    // in it never reach rotationSelected.
    const QSignalBlocker blocker(m_rotations);
    for (int rotation = 0; rotation < m_lattice.poset.size(); ++rotation)
        m_rotations->addItem(rotationText(m_lattice.poset.rotations[static_cast<std::size_t>(rotation)], rotation + 1, m_names));
    // A complete lattice draws one node per stable matching and opens on node 0; otherwise the
    // poset is drawn and no node is chosen, so the caption stays empty until a click.
    if (m_lattice.complete) {
        GridMarkWords words;
        words.blocking = tr("blocking pair of the swap method's final matching");
        words.outline = tr("another partner than in the swap method's");
        m_grid->setMarkWords(words);
        m_marks = end.marks;
        drawLattice();
        showNode(0);
    } else {
        GridMarkWords words;
        words.matched = tr("the rotation's pairs, before it is eliminated");
        // The poset mode gives the grid no blocking pairs, so its blocking wording is switched
        // off.
        words.showsBlocking = false;
        words.outline = tr("the rotation's men");
        m_grid->setMarkWords(words);
        drawPoset(countText(end));
    }
}

void LatticePage::drawLattice()
{
    const std::size_t count = m_lattice.nodes.size();
    // Each node's layer is the number of rotations eliminated to reach it; since an edge
    // eliminates one rotation, its two ends sit on adjacent layers.
    std::vector<int> layers(count);
    for (std::size_t node = 0; node < count; ++node)
        layers[node] = m_lattice.nodes[node].rotations;
    std::vector<std::array<int, 2>> pairs;
    std::vector<LatticeView::Edge> edges;
    for (const LatticeEdge& edge : m_lattice.edges) {
        pairs.push_back({edge.upper, edge.lower});
        edges.push_back({edge.upper, edge.lower, edge.rotation});
    }
    const std::vector<LayeredPosition> positions = layeredLayout(layers, pairs);
    // Nodes are numbered as they are read, row by row from the top, left to right.
    std::vector<int> order(count);
    for (std::size_t node = 0; node < count; ++node)
        order[node] = static_cast<int>(node);
    // Sorted by layer, then by x: A at layer 0, B at layer 1 with x 5 and C at layer 1 with x 2
    // give the order A, C, B and so the numbers A 1, C 2, B 3.
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const LayeredPosition& pa = positions[static_cast<std::size_t>(a)];
        const LayeredPosition& pb = positions[static_cast<std::size_t>(b)];
        return pa.layer != pb.layer ? pa.layer < pb.layer : pa.x < pb.x;
    });
    // m_numbers maps a node's index to its 1-based reading number, the inverse of order; captions
    // and tooltips use it, never the index.
    m_numbers.assign(count, 0);
    for (std::size_t place = 0; place < count; ++place)
        m_numbers[static_cast<std::size_t>(order[place])] = static_cast<int>(place + 1);

    std::vector<LatticeView::Node> nodes(count);
    for (std::size_t node = 0; node < count; ++node) {
        const LatticeNode& stable = m_lattice.nodes[node];
        LatticeView::Node& drawn = nodes[node];
        drawn.position = positions[node];
        drawn.text = QString::number(m_numbers[node]);
        QStringList letters;
        QStringList named;
        // Each mark on this node adds a letter to the drawn label and a phrase to tooltip and
        // description; a node with any mark is drawn emphasised.
        for (const MarkedNode& marked : m_marks) {
            if (marked.node == static_cast<int>(node)) {
                letters << QString::fromStdString(markLetter(marked.mark));
                named << QString::fromStdString(markText(marked));
            }
        }
        drawn.marks = letters.join(QLatin1Char(' '));
        drawn.emphasised = !letters.isEmpty();
        const QString eliminated = eliminatedText(stable.rotations);
        drawn.tooltip = tr("<b>Stable matching %1</b> (%2)<br>%3").arg(m_numbers[node]).arg(eliminated, costsText(stable.costs));
        if (!named.isEmpty())
            drawn.tooltip += QStringLiteral("<br>") + named.join(QStringLiteral(", ")).toHtmlEscaped();
        drawn.name = tr("Stable matching %1").arg(m_numbers[node]);
        // With marks, the description names them first, then the rotations eliminated and the
        // costs.
        drawn.description = named.isEmpty()
                                ? tr("%1; %2.").arg(eliminated, costsText(stable.costs))
                                : tr("%1. %2; %3.").arg(named.join(QStringLiteral(", ")), eliminated, costsText(stable.costs));
    }
    m_view->setDiagram(std::move(nodes), std::move(edges));
    m_grid->setAccessibleName(tr("The chosen stable matching"));
    m_view->setAccessibleDescription(
        tr("%1, the men-optimal on top. %2").arg(stableMatchingsText(static_cast<long long>(count))).arg(keysText()));
    m_legend->setText(tr("GS: Gale–Shapley's (men-optimal) · E: egalitarian · R: minimum regret · S: sex-equal · "
                         "SW: the swap method's final matching · N: the stable matching nearest to it"));
    const int rotations = m_lattice.poset.size();
    m_explanation->setText(
        tr("%1 and %2. The men-optimal matching (Gale–Shapley's) is on top, the "
           "women-optimal at the bottom; each edge eliminates one rotation, moving its men down their lists and its "
           "women up. Hover over a node for its costs, click it to see its matching.")
            .arg(stableMatchingsText(static_cast<long long>(count)), rotationsText(rotations)));
}

QString LatticePage::countText(const RunEndAnalysis& end)
{
    const StableMatchingsAnalysis& enumerated = end.analysis.stableMatchings;
    // An exact count comes first, then the count of a finished enumeration; otherwise the
    // enumeration's partial count is only a lower bound, so an enumeration stopped at 5000 reads
    // "More than 5,000 stable matchings" in an English locale.
    if (end.stableCount.exact)
        return tr("%1 stable matchings").arg(QLocale().toString(static_cast<qulonglong>(end.stableCount.count)));
    if (enumerated.complete)
        return tr("%1 stable matchings").arg(QLocale().toString(static_cast<qulonglong>(enumerated.count)));
    // Neither the count nor the enumeration came to an end: all that is known is a bound.
    return tr("More than %1 stable matchings").arg(QLocale().toString(static_cast<qulonglong>(enumerated.count)));
}

QString LatticePage::keysText()
{
    return tr("By keyboard: Tab to the diagram, Up and Down follow an edge, Left and Right move along a row, Enter shows "
              "the node.");
}

void LatticePage::drawPoset(const QString& count)
{
    m_grid->setAccessibleName(tr("The chosen rotation's men, each with the woman he holds before it"));
    const RotationPoset& poset = m_lattice.poset;
    const int rotations = poset.size();
    // Past MaxDrawnRotations the view stays empty, as showRunEnd's clear left it, and only the
    // explanation and the rotation list are filled.
    if (rotations > MaxDrawnRotations) {
        m_explanation->setText(
            tr("%1 and %2 rotations: too many to draw. The rotations are listed below the grid.").arg(count).arg(rotations));
        return;
    }
    const std::vector<std::array<int, 2>> covers = rotationCovers(poset);
    const std::vector<LayeredPosition> positions = layeredLayout(rotationLayers(poset), covers);
    // Node index equals rotation index, which is also the row in the rotation list, so showNode
    // and rotationSelected can pass one number between view and list.
    std::vector<LatticeView::Node> nodes(static_cast<std::size_t>(rotations));
    for (int rotation = 0; rotation < rotations; ++rotation) {
        const Rotation& shown = poset.rotations[static_cast<std::size_t>(rotation)];
        LatticeView::Node& drawn = nodes[static_cast<std::size_t>(rotation)];
        drawn.position = positions[static_cast<std::size_t>(rotation)];
        drawn.text = QString::number(rotation + 1);
        drawn.tooltip = rotationText(shown, rotation + 1, m_names).toHtmlEscaped();
        drawn.name = tr("Rotation %1").arg(rotation + 1);
        drawn.description = tr("%1; men +%2, women %3.")
                                .arg(rotationMoves(shown, m_names).join(QStringLiteral("; ")))
                                .arg(shown.menChange)
                                .arg(shown.womenChange);
    }
    std::vector<LatticeView::Edge> edges;
    for (const auto& [earlier, later] : covers)
        edges.push_back({earlier, later, -1});
    m_view->setDiagram(std::move(nodes), std::move(edges));
    m_view->setAccessibleDescription(
        tr("The rotation poset: %1, each below the ones it must follow. %2").arg(rotationsText(rotations)).arg(keysText()));
    m_explanation->setText(
        tr("%1: too many to draw as a lattice, so the %2 rotations are drawn instead, each below the rotations that "
           "must be eliminated before it. Every set of rotations that holds each one's predecessors gives one stable "
           "matching. Click a rotation to see its pairs.")
            .arg(count)
            .arg(rotations));
}

void LatticePage::showNode(int node)
{
    // A negative index is ignored.
    if (node < 0)
        return;
    m_view->select(node);
    if (!m_lattice.complete) {
        const QSignalBlocker blocker(m_rotations);
        // Keeps the list in step with a click on the diagram; blocking its signals stops
        // rotationSelected from calling this again.
        m_rotations->setCurrentRow(node);
        const Rotation& rotation = m_lattice.poset.rotations[static_cast<std::size_t>(node)];
        // Men outside the rotation keep partner 0; men are numbered from 1, so man m is stored at
        // m-1. With n 4 and pairs (1,2), (3,4), moved is {2,0,4,0} and the outlined men are 1 and
        // 3.
        Matching moved(static_cast<std::size_t>(m_instance.n), 0);
        std::vector<int> men;
        for (const auto& [man, woman] : rotation.pairs) {
            moved[static_cast<std::size_t>(man - 1)] = woman;
            men.push_back(man);
        }
        m_grid->setMatching(moved, {}, men);
        m_caption->setText(tr("%1<br>Its men are outlined, each with the woman he holds before it.")
                               .arg(rotationText(rotation, node + 1, m_names).toHtmlEscaped()));
        return;
    }
    const LatticeNode& stable = m_lattice.nodes[static_cast<std::size_t>(node)];
    std::vector<int> changed;
    // Compared only over the shorter of the two matchings; changed holds the 1-based men whose
    // partner differs from the one the swap method gave them.
    for (std::size_t man = 0; man < stable.matching.size() && man < m_swapFinal.size(); ++man) {
        if (stable.matching[man] != m_swapFinal[man])
            changed.push_back(static_cast<int>(man + 1));
    }
    m_grid->setMatching(stable.matching, m_swapBlocking, changed);
    QString against;
    // No changed man means this node is the swap method's matching; with changes and no blocking
    // pairs that matching is stable too; otherwise the caption also counts the blocking pairs
    // framed in the grid.
    if (changed.empty())
        against = tr("It is the swap method's final matching.");
    else if (m_swapBlocking.empty())
        against = tr("The swap method's final matching, stable too, gives %1 of the men another partner (outlined).")
                      .arg(changed.size());
    else
        against = tr("The swap method's final matching gives %1 of the men another partner (outlined); its %2 "
                     "framed red.")
                      .arg(changed.size())
                      .arg(countedText(static_cast<long long>(m_swapBlocking.size()), tr("%1 blocking pair is"),
                                       tr("%1 blocking pairs are")));
    m_caption->setText(tr("<b>Stable matching %1</b> (%2): %3<br>%4")
                           .arg(m_numbers[static_cast<std::size_t>(node)])
                           .arg(eliminatedText(stable.rotations), costsText(stable.costs), against));
}

void LatticePage::rotationSelected(int rotation)
{
    // In lattice mode the row goes to highlightLabel as it is, -1 included; in poset mode it
    // selects that rotation's node, checked against the node count because an undrawn poset has no
    // nodes.
    if (m_lattice.complete)
        m_view->highlightLabel(rotation);
    else if (rotation >= 0 && rotation < m_view->nodeCount())
        showNode(rotation);
}

} // namespace stablematch
