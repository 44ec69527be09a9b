#include "analysis/stable_lattice.h"

#include "analysis/stable_enumeration.h"
#include "engine/gale_shapley.h"

#include <algorithm>
#include <map>

namespace stablematch {

StableLattice stableLattice(const Instance& instance, std::size_t cap)
{
    StableLattice lattice;
    lattice.poset = rotationPoset(instance, galeShapleyOn(instance).matching);
    const RotationPoset& poset = lattice.poset;
    const MatchingCosts top = matchingCosts(instance, poset.menOptimal);

    // One more than the cap tells whether the cap is passed.
    std::vector<Matching> found;
    const EnumerationCount counted = forEachStableMatching(poset, top.men, top.women, cap + 1,
                                                           [&](const EnumeratedMatching& visited) {
                                                               found.push_back(visited.matching);
                                                           });
    if (!counted.complete || counted.count > cap)
        return lattice;

    lattice.complete = true;
    std::map<std::vector<bool>, int> nodeOfSet;
    for (Matching& matching : found) {
        LatticeNode node;
        // Every enumerated matching is stable, so it has a closed set.
        node.eliminated = closedSetOf(poset, matching).value_or(std::vector<bool>(static_cast<std::size_t>(poset.size())));
        node.rotations = static_cast<int>(std::count(node.eliminated.begin(), node.eliminated.end(), true));
        node.costs = matchingCosts(instance, matching);
        node.matching = std::move(matching);
        nodeOfSet.emplace(node.eliminated, static_cast<int>(lattice.nodes.size()));
        lattice.nodes.push_back(std::move(node));
    }
    // A rotation leads down from a node when it is not yet eliminated there and every one of
    // its predecessors is.
    for (int upper = 0; upper < static_cast<int>(lattice.nodes.size()); ++upper) {
        const std::vector<bool>& set = lattice.nodes[static_cast<std::size_t>(upper)].eliminated;
        for (int rotation = 0; rotation < poset.size(); ++rotation) {
            const auto r = static_cast<std::size_t>(rotation);
            if (set[r] || !std::all_of(poset.predecessors[r].begin(), poset.predecessors[r].end(), [&](int before) {
                    return set[static_cast<std::size_t>(before)];
                }))
                continue;
            std::vector<bool> lower = set;
            lower[r] = true;
            const auto it = nodeOfSet.find(lower);
            if (it != nodeOfSet.end())
                lattice.edges.push_back({upper, it->second, rotation});
        }
    }
    return lattice;
}

int nodeOf(const StableLattice& lattice, const Matching& matching)
{
    for (std::size_t i = 0; i < lattice.nodes.size(); ++i) {
        if (lattice.nodes[i].matching == matching)
            return static_cast<int>(i);
    }
    return -1;
}

std::vector<std::array<int, 2>> rotationCovers(const RotationPoset& poset)
{
    // Rotations are numbered so that every predecessor has a smaller number: the order's
    // closure can be built in one pass, and a predecessor covers a rotation when no other
    // predecessor of that rotation lies above it.
    const auto size = static_cast<std::size_t>(poset.size());
    std::vector<std::vector<bool>> below(size, std::vector<bool>(size, false)); // below[a][b]: a < b
    for (std::size_t later = 0; later < size; ++later) {
        for (const int earlier : poset.predecessors[later]) {
            const auto e = static_cast<std::size_t>(earlier);
            below[e][later] = true;
            for (std::size_t first = 0; first < e; ++first) {
                if (below[first][e])
                    below[first][later] = true;
            }
        }
    }
    std::vector<std::array<int, 2>> covers;
    for (std::size_t later = 0; later < size; ++later) {
        for (std::size_t earlier = 0; earlier < later; ++earlier) {
            if (!below[earlier][later])
                continue;
            bool between = false;
            for (std::size_t middle = earlier + 1; middle < later && !between; ++middle)
                between = below[earlier][middle] && below[middle][later];
            if (!between)
                covers.push_back({static_cast<int>(earlier), static_cast<int>(later)});
        }
    }
    return covers;
}

std::vector<int> rotationLayers(const RotationPoset& poset)
{
    std::vector<int> layers(static_cast<std::size_t>(poset.size()), 0);
    for (std::size_t rotation = 0; rotation < layers.size(); ++rotation) {
        for (const int earlier : poset.predecessors[rotation])
            layers[rotation] = std::max(layers[rotation], layers[static_cast<std::size_t>(earlier)] + 1);
    }
    return layers;
}

} // namespace stablematch
