/*
 * Places the nodes of a layered drawing, ordering each layer so that edges cross little. Nodes are
 * grouped into rows by layer, and each edge goes into an up list and a down list by comparing the
 * layers of its ends. place holds every node's current position. Four rounds each sweep downwards,
 * sorting a row by the mean place of its neighbours above, then upwards using those below,
 * recentring all rows after each sort. The final places become the x coordinates.
 */
#include "window_model/layered_layout.h"

#include <algorithm>
#include <numeric>

namespace stablematch {

std::vector<LayeredPosition> layeredLayout(const std::vector<int>& layers, const std::vector<std::array<int, 2>>& edges)
{
    const std::size_t count = layers.size();
    std::vector<LayeredPosition> positions(count);
    if (count == 0)
        return positions;
    // The layer count is the largest layer plus one; layers must be non-negative to index rows.
    const int layerCount = *std::max_element(layers.begin(), layers.end()) + 1;
    std::vector<std::vector<int>> rows(static_cast<std::size_t>(layerCount));
    for (std::size_t node = 0; node < count; ++node)
        rows[static_cast<std::size_t>(layers[node])].push_back(static_cast<int>(node));

    std::vector<std::vector<int>> up(count), down(count); // neighbours in earlier / later layers
    for (const auto& [a, b] : edges) {
        // Each edge runs from the node in the smaller layer to the larger; with equal layers, b
        // counts as the upper one.
        const auto [upper, lower] = layers[static_cast<std::size_t>(a)] < layers[static_cast<std::size_t>(b)]
                                        ? std::array<int, 2>{a, b}
                                        : std::array<int, 2>{b, a};
        down[static_cast<std::size_t>(upper)].push_back(lower);
        up[static_cast<std::size_t>(lower)].push_back(upper);
    }

    std::vector<double> place(count); // the node's index within its row
    // Sets place to plain indices 0, 1, 2... in the row's current order.
    const auto number = [&](const std::vector<int>& row) {
        for (std::size_t i = 0; i < row.size(); ++i)
            place[static_cast<std::size_t>(row[i])] = static_cast<double>(i);
    };
    // These indices are replaced by centred places in centre() before the first sweep.
    for (const auto& row : rows)
        number(row);

    const auto sweep = [&](std::vector<int>& row, const std::vector<std::vector<int>>& neighbours) {
        std::vector<double> key(count);
        for (const int node : row) {
            const auto& near = neighbours[static_cast<std::size_t>(node)];
            // A node with no neighbours on that side keeps its own place as its key, so it stays
            // near where it was.
            if (near.empty()) {
                key[static_cast<std::size_t>(node)] = place[static_cast<std::size_t>(node)];
                continue;
            }
            double sum = 0.0;
            for (const int other : near)
                sum += place[static_cast<std::size_t>(other)];
            // Example: neighbours at places -1 and 2 give a key of 0.5.
            key[static_cast<std::size_t>(node)] = sum / static_cast<double>(near.size());
        }
        // stable_sort keeps equal keys in their current order, so the layout is deterministic.
        std::stable_sort(row.begin(), row.end(),
                         [&](int a, int b) { return key[static_cast<std::size_t>(a)] < key[static_cast<std::size_t>(b)]; });
        // Renumbers from 0; the centre() call after each sweep makes the places relative again.
        number(row);
    };
    // Place is relative to the row's centre when compared across rows of different widths.
    const auto centre = [&]() {
        for (const auto& row : rows) {
            // Example: a row of 4 gets places -1.5, -0.5, 0.5 and 1.5.
            const double middle = (static_cast<double>(row.size()) - 1.0) / 2.0;
            for (std::size_t i = 0; i < row.size(); ++i)
                place[static_cast<std::size_t>(row[i])] = static_cast<double>(i) - middle;
        }
    };
    centre();
    for (int round = 0; round < 4; ++round) {
        // The downward pass starts at layer 1, because layer 0 has no neighbours above.
        for (std::size_t layer = 1; layer < rows.size(); ++layer) {
            sweep(rows[layer], up);
            centre();
        }
        // layer-- > 0 tests before decrementing, so the pass runs from the second-to-last layer
        // down to 0 without the size_t wrapping.
        for (std::size_t layer = rows.size() - 1; layer-- > 0;) {
            sweep(rows[layer], down);
            centre();
        }
    }
    for (std::size_t node = 0; node < count; ++node)
        positions[node] = {layers[node], place[node]};
    return positions;
}

} // namespace stablematch
