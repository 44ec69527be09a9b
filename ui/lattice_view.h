#pragma once

#include "window_model/layered_layout.h"

#include <QWidget>

#include <vector>

namespace stablematch {

// A layered drawing of a partial order: nodes in rows, the first row on top, edges between
// them, a few letters beside a node to mark it. Nodes are circles; hovering over one shows
// its tooltip, a click selects it (nodeClicked), and edges of one label can be highlighted.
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
        bool emphasised = false; // drawn filled
    };

    explicit LatticeView(QWidget* parent = nullptr);

    void setDiagram(std::vector<Node> nodes, std::vector<Edge> edges);
    void clear() { setDiagram({}, {}); }
    // The edges with this label are drawn thick and coloured; -1 highlights none.
    void highlightLabel(int label);
    void select(int node);

    [[nodiscard]] int nodeCount() const { return static_cast<int>(m_nodes.size()); }
    [[nodiscard]] const std::vector<Node>& nodes() const { return m_nodes; }
    [[nodiscard]] int selected() const { return m_selected; }
    // The centre of a node in widget coordinates, and the node at a point (or -1).
    [[nodiscard]] QPointF nodeCentre(int node) const;
    [[nodiscard]] int nodeAt(QPointF point) const;

    [[nodiscard]] QSize sizeHint() const override { return {420, 420}; }
    [[nodiscard]] QSize minimumSizeHint() const override { return {160, 160}; }

signals:
    void nodeClicked(int node);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    [[nodiscard]] double radius() const;

    std::vector<Node> m_nodes;
    std::vector<Edge> m_edges;
    int m_layers = 1;
    double m_minX = 0.0;
    double m_maxX = 0.0;
    int m_highlighted = -1;
    int m_selected = -1;
};

} // namespace stablematch
