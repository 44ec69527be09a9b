#pragma once

#include "window_model/layered_layout.h"

#include <QWidget>

#include <vector>

namespace stablematch {

// A layered drawing of a partial order: nodes in rows, the first row on top, edges between
// them, a few letters beside a node to mark it. Nodes are circles; hovering over one shows
// its tooltip (elsewhere the view's own), a click selects it (nodeClicked), and edges of one label
// can be highlighted.
//
// By keyboard (Tab reaches it) one node is current, framed while the view has the focus: Up
// and Down move along an edge to the row above or below (to the neighbour nearest across),
// Left and Right to the next node of the same row, Home and End to the first and last node,
// and Enter or Space selects it as a click does. To a screen reader the view is a list with an
// item per node, named and described as the diagram's owner says (Node::name, description);
// the current node has the focus (see lattice_accessible.h).
class LatticeView final : public QWidget {
    Q_OBJECT

public:
    struct Edge {
        int upper = 0;
        int lower = 0;
        int label = 0; // the rotation an edge stands for, or -1
    };
    struct Node {
        LayeredPosition position;
        QString text;  // written in the node when it is large enough
        QString marks; // written beside it
        QString tooltip;
        QString name;            // what a screen reader calls the node: "Stable matching 3"
        QString description;     // and what it adds: its marks and costs, in plain text
        bool emphasised = false; // drawn filled
    };

    explicit LatticeView(QWidget* parent = nullptr);

    void setDiagram(std::vector<Node> nodes, std::vector<Edge> edges);
    void clear() { setDiagram({}, {}); }
    // The edges with this label are drawn thick and coloured; -1 highlights none.
    void highlightLabel(int label);
    void select(int node);
    // The node the keyboard is on (framed while the view has the focus), or -1 when empty.
    void setCurrent(int node);

    [[nodiscard]] int nodeCount() const { return static_cast<int>(m_nodes.size()); }
    [[nodiscard]] const std::vector<Node>& nodes() const { return m_nodes; }
    [[nodiscard]] int selected() const { return m_selected; }
    [[nodiscard]] int current() const { return m_current; }
    // Where the keys move from a node: the node reached, or the node itself when there is
    // none that way. Expects a node of the diagram.
    [[nodiscard]] int neighbour(int node, Qt::Key key) const;
    // A node's circle in widget coordinates.
    [[nodiscard]] QRectF nodeRect(int node) const;
    // The centre of a node in widget coordinates, and the node at a point (or -1).
    [[nodiscard]] QPointF nodeCentre(int node) const;
    [[nodiscard]] int nodeAt(QPointF point) const;

    [[nodiscard]] QSize sizeHint() const override { return {420, 420}; }
    [[nodiscard]] QSize minimumSizeHint() const override { return {160, 160}; }

signals:
    void nodeClicked(int node);
    void currentChanged(int node);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
    [[nodiscard]] double radius() const;
    // The smaller font of the marks and the numbers in the nodes.
    [[nodiscard]] QFont marksFont() const;
    // Tells a screen reader which node has the focus.
    void announceCurrent();

    std::vector<Node> m_nodes;
    std::vector<Edge> m_edges;
    int m_layers = 1;
    double m_minX = 0.0;
    double m_maxX = 0.0;
    int m_highlighted = -1;
    int m_selected = -1;
    int m_current = -1;
    int m_marksWidth = 0; // the widest marks, kept free right of the nodes
};

} // namespace stablematch
