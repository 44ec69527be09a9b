#include "window_model/lattice_marks.h"

#include "window_model/wording.h"

namespace stablematch {

std::vector<MarkedNode> latticeMarks(const StableLattice& lattice, const InstanceAnalysis& analysis)
{
    std::vector<MarkedNode> marks;
    const auto add = [&](LatticeMark mark, const Matching& matching, int distance) {
        const int node = nodeOf(lattice, matching);
        if (node >= 0)
            marks.push_back({mark, node, distance});
    };
    add(LatticeMark::GaleShapley, analysis.galeShapley.matching, 0);
    add(LatticeMark::Egalitarian, analysis.stableMatchings.egalitarian.matching, 0);
    add(LatticeMark::MinimumRegret, analysis.stableMatchings.minimumRegret.matching, 0);
    add(LatticeMark::SexEqual, analysis.stableMatchings.sexEqual.matching, 0);
    const SwapMethodAnalysis& swap = analysis.swapMethod;
    if (swap.stable)
        add(LatticeMark::SwapMethod, swap.run.matching, 0);
    else if (swap.nearestStable)
        add(LatticeMark::NearestToSwapMethod, swap.nearestStable->matching, swap.nearestStableDistance);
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
        return fill(wording("LatticeMarks", "nearest to the swap method's final matching (%1)"),
                    {counted(marked.distance, wording("LatticeMarks", "%1 man differs"),
                             wording("LatticeMarks", "%1 men differ"))});
    }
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
    return {};
}

} // namespace stablematch
