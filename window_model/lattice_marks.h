#pragma once

#include "analysis/instance_analysis.h"
#include "analysis/stable_lattice.h"

#include <string>
#include <vector>

namespace stablematch {

enum class LatticeMark { GaleShapley, Egalitarian, MinimumRegret, SexEqual, SwapMethod, NearestToSwapMethod };

// A notable matching and the lattice node that holds it.
struct MarkedNode {
    LatticeMark mark = LatticeMark::GaleShapley;
    int node = -1;
    int distance = 0; // NearestToSwapMethod: the men whose partner differs from the swap method's
};

// Where Gale–Shapley's matching lies in the lattice, every node that reaches the egalitarian,
// minimum-regret or sex-equal optimum (several may), and the swap method's final matching
// when it is stable, or else every stable matching as near to it as the nearest. Marks come
// in the order of LatticeMark, each kind's nodes in node order. A matching the lattice does
// not hold (it was not drawn) is left out; expects the analysis of the lattice's instance.
[[nodiscard]] std::vector<MarkedNode> latticeMarks(const StableLattice& lattice, const InstanceAnalysis& analysis);

// "Gale–Shapley", "egalitarian", ..., "nearest to the swap method's (3 men differ)".
[[nodiscard]] std::string markText(const MarkedNode& marked);
// A letter or two for the drawing: GS, E, R, S, SW, N.
[[nodiscard]] std::string markLetter(LatticeMark mark);

} // namespace stablematch
