#pragma once

#include <array>
#include <vector>

namespace stablematch {

// Where each node of a layered drawing goes: its layer (row) and its place in that layer,
// as a coordinate in which neighbouring nodes of a layer are 1 apart and each layer is
// centred on 0.
struct LayeredPosition {
    int layer = 0;
    double x = 0.0;
};

// Orders the nodes within each layer so that edges cross little: a few sweeps down and up,
// each placing a node at the mean place of its neighbours in the layer before (the
// barycentre method), ties kept in node order. layers[i] is node i's layer; each edge
// {a, b} joins nodes of different layers. Deterministic.
[[nodiscard]] std::vector<LayeredPosition> layeredLayout(const std::vector<int>& layers,
                                                         const std::vector<std::array<int, 2>>& edges);

} // namespace stablematch
