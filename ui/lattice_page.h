#pragma once

#include "analysis/instance_analysis.h"
#include "analysis/stable_lattice.h"
#include "window_model/lattice_marks.h"
#include "window_model/run_session.h"

#include <QWidget>

class QLabel;
class QListWidget;

namespace stablematch {

class LatticeView;
class MatchingGrid;

// The "Lattice" page: the last run's stable matchings as a Hasse diagram, the men-optimal on
// top and the women-optimal at the bottom, an edge for each rotation eliminated. Gale–Shapley's,
// the egalitarian, minimum-regret and sex-equal matchings are marked, and the swap method's
// final matching or the stable matching nearest to it. A node's tooltip gives its costs; a
// click shows its matching in the grid beside, against the swap method's final matching. The
// rotations are listed, each as its men's moves ("Adam: Ann → Bea"), and selecting one
// highlights its edges. Past MaxNodes stable matchings the rotation poset is drawn instead,
// under the exact number of stable matchings. The diagram is reachable by keyboard and read
// node by node by a screen reader (see LatticeView).
class LatticePage final : public QWidget {
    Q_OBJECT

public:
    // More nodes than this no longer read as a diagram.
    static constexpr std::size_t MaxNodes = RunSession::LatticeNodes;

    explicit LatticePage(QWidget* parent = nullptr);

    // Draws the session's stable matchings as the end of the run's analysis found them.
    // Expects that analysis to be ready.
    void showRunEnd(const RunSession& session);
    void clear();
    // Shows a node's matching in the grid (lattice drawn) or a rotation's pairs (poset drawn).
    void showNode(int node);

    [[nodiscard]] const StableLattice& lattice() const { return m_lattice; }
    [[nodiscard]] const std::vector<MarkedNode>& marks() const { return m_marks; }
    [[nodiscard]] LatticeView& view() const { return *m_view; }
    [[nodiscard]] MatchingGrid& grid() const { return *m_grid; }
    [[nodiscard]] QListWidget& rotationList() const { return *m_rotations; }
    [[nodiscard]] QString explanation() const;
    [[nodiscard]] QString nodeCaption() const;

private:
    void drawLattice();
    // count: how many stable matchings there are, in words (countText).
    void drawPoset(const QString& count);
    [[nodiscard]] static QString countText(const RunEndAnalysis& end);
    // Which keys move in the diagram.
    [[nodiscard]] static QString keysText();
    void rotationSelected(int rotation);

    Instance m_instance;
    PeopleNames m_names;
    Matching m_swapFinal;
    std::vector<BlockingPair> m_swapBlocking;
    StableLattice m_lattice;
    std::vector<MarkedNode> m_marks;
    std::vector<int> m_numbers; // each node's number as drawn, from 1
    QLabel* m_explanation;
    LatticeView* m_view;
    QLabel* m_legend;
    QLabel* m_caption;
    MatchingGrid* m_grid;
    QListWidget* m_rotations;
};

} // namespace stablematch
