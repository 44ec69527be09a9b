/*
 * Decides which nodes of a drawn stable-matching lattice carry which mark, and gives each mark a
 * label and a short letter. latticeMarks finds single matchings, namely Gale–Shapley's and a
 * stable swap result, through nodeOf. For each of the three optima it marks every node whose cost
 * equals the optimum's. When the swap method ends unstable, it marks each node at the recorded
 * nearest distance. markText words each mark through wording, and markLetter gives its
 * abbreviation for the drawing.
 */
#include "window_model/lattice_marks.h"

#include "window_model/wording.h"

namespace stablematch {

std::vector<MarkedNode> latticeMarks(const StableLattice& lattice, const InstanceAnalysis& analysis)
{
    std::vector<MarkedNode> marks;
    const auto add = [&](LatticeMark mark, const Matching& matching, int distance) {
        const int node = nodeOf(lattice, matching);
        // A negative node means the matching is not in the lattice, and no mark is added for it.
        if (node >= 0)
            marks.push_back({mark, node, distance});
    };
    // An optimum is a cost, not a matching: every node that reaches it carries the mark, in
    // node order.
    const auto addEvery = [&](LatticeMark mark, const auto& reaches) {
        for (std::size_t node = 0; node < lattice.nodes.size(); ++node) {
            if (reaches(lattice.nodes[node]))
                marks.push_back({mark, static_cast<int>(node), 0});
        }
    };
    const StableMatchingsAnalysis& stable = analysis.stableMatchings;
    add(LatticeMark::GaleShapley, analysis.galeShapley.matching, 0);
    // Compared by cost, so a tie marks several nodes: two nodes of egalitarian cost 12 both get
    // the mark.
    addEvery(LatticeMark::Egalitarian,
             [&](const LatticeNode& node) { return node.costs.egalitarian == stable.egalitarian.costs.egalitarian; });
    addEvery(LatticeMark::MinimumRegret,
             [&](const LatticeNode& node) { return node.costs.regret == stable.minimumRegret.costs.regret; });
    addEvery(LatticeMark::SexEqual,
             [&](const LatticeNode& node) { return node.costs.sexEquality == stable.sexEqual.costs.sexEquality; });
    const SwapMethodAnalysis& swap = analysis.swapMethod;
    // A stable swap result is one matching; otherwise the nearest nodes are found by counting the
    // men whose partners differ.
    if (swap.stable) {
        add(LatticeMark::SwapMethod, swap.run.matching, 0);
    } else if (swap.nearestStable) {
        const Matching& final = swap.run.matching;
        for (std::size_t node = 0; node < lattice.nodes.size(); ++node) {
            const Matching& matching = lattice.nodes[node].matching;
            int differ = 0;
            // Counts the men whose partners differ, over the shorter of the two matchings: {1,2,3}
            // against {2,1,3} differ by 2.
            for (std::size_t man = 0; man < matching.size() && man < final.size(); ++man)
                differ += matching[man] != final[man] ? 1 : 0;
            // Only nodes exactly at the recorded distance are marked, so ties give several marks.
            if (differ == swap.nearestStableDistance)
                marks.push_back({LatticeMark::NearestToSwapMethod, static_cast<int>(node), differ});
        }
    }
    return marks;
}

std::string markText(const MarkedNode& marked)
{
    switch (marked.mark) {
    case LatticeMark::GaleShapley:
        return wording("LatticeMarks", "Gale–Shapley's (men-optimal)");
    case LatticeMark::Egalitarian:
        return wording("LatticeMarks", "egalitarian");
    case LatticeMark::MinimumRegret:
        return wording("LatticeMarks", "minimum-regret");
    case LatticeMark::SexEqual:
        return wording("LatticeMarks", "sex-equal");
    case LatticeMark::SwapMethod:
        return wording("LatticeMarks", "the swap method's final matching");
    case LatticeMark::NearestToSwapMethod:
        // The distance goes through counted with the singular and plural wordings, and that text
        // fills %1 of the outer wording.
        return fill(wording("LatticeMarks", "nearest to the swap method's final matching (%1)"),
                    {counted(marked.distance, wording("LatticeMarks", "%1 man differs"),
                             wording("LatticeMarks", "%1 men differ"))});
    }
    // Reached only for a value outside the enumerators, giving an empty string.
    return {};
}

std::string markLetter(LatticeMark mark)
{
    switch (mark) {
    case LatticeMark::GaleShapley:
        return "GS";
    case LatticeMark::Egalitarian:
        return "E";
    case LatticeMark::MinimumRegret:
        return "R";
    case LatticeMark::SexEqual:
        return "S";
    case LatticeMark::SwapMethod:
        return "SW";
    case LatticeMark::NearestToSwapMethod:
        return "N";
    }
    // Reached only for a value outside the enumerators, giving an empty string.
    return {};
}

} // namespace stablematch
