#include "analysis/stable_optima.h"

#include "analysis/minimum_closure.h"

#include <algorithm>
#include <cstdint>

namespace stablematch {

namespace {

void eliminateWithPredecessors(const RotationPoset& poset, int rotation, std::vector<bool>& eliminated)
{
    std::vector<int> pending{rotation};
    while (!pending.empty()) {
        const auto r = static_cast<std::size_t>(pending.back());
        pending.pop_back();
        if (eliminated[r])
            continue;
        eliminated[r] = true;
        for (const int before : poset.predecessors[r])
            pending.push_back(before);
    }
}

// How many of his rotations each man has been moved by.
std::vector<std::size_t> movesOf(const RotationPoset& poset, const std::vector<bool>& eliminated)
{
    std::vector<std::size_t> moves(poset.rotationsOfMan.size(), 0);
    for (std::size_t man = 0; man < moves.size(); ++man) {
        const auto& chain = poset.rotationsOfMan[man];
        while (moves[man] < chain.size() && eliminated[static_cast<std::size_t>(chain[moves[man]])])
            ++moves[man];
    }
    return moves;
}

} // namespace

Matching egalitarianStableMatching(const RotationPoset& poset, StopToken stop)
{
    std::vector<std::int64_t> weight;
    weight.reserve(poset.rotations.size());
    for (const Rotation& rotation : poset.rotations)
        weight.push_back(rotation.menChange + rotation.womenChange);
    return matchingOf(poset, minimumWeightClosure(weight, poset.predecessors, stop));
}

// A stable matching better than the best met so far must hold every rotation eliminated so
// far: while the regret is a woman's, she has to move up, which only the rotation moving her
// partner away (and its predecessors) does. Once a man gives the largest rank, every
// matching holding the rotations eliminated so far leaves him at that rank or worse.
Matching minimumRegretStableMatching(const Instance& instance, const RotationPoset& poset, StopToken stop)
{
    std::vector<bool> eliminated(poset.rotations.size(), false);
    Matching best = poset.menOptimal;
    int bestRegret = instance.n + 1;
    while (!stop.requested()) {
        const std::vector<std::size_t> moves = movesOf(poset, eliminated);
        const Matching matching = matchingOf(poset, eliminated);
        int regret = 0;
        for (int man = 1; man <= instance.n; ++man) {
            const int woman = matching[static_cast<std::size_t>(man - 1)];
            regret = std::max({regret, instance.maleRank(man, woman), instance.femaleRank(woman, man)});
        }
        if (regret < bestRegret) {
            bestRegret = regret;
            best = matching;
        }
        std::vector<int> needed;
        for (int man = 1; man <= instance.n; ++man) {
            const auto slot = static_cast<std::size_t>(man - 1);
            const int woman = matching[slot];
            if (instance.maleRank(man, woman) == regret)
                return best;
            if (instance.femaleRank(woman, man) == regret) {
                const auto& chain = poset.rotationsOfMan[slot];
                if (moves[slot] == chain.size())
                    return best; // she is already at her best stable partner
                needed.push_back(chain[moves[slot]]);
            }
        }
        for (const int rotation : needed)
            eliminateWithPredecessors(poset, rotation, eliminated);
    }
    return best;
}

NearestStable nearestStableMatching(const RotationPoset& poset, const Matching& target, StopToken stop)
{
    std::vector<std::int64_t> weight(poset.rotations.size(), 0);
    for (std::size_t man = 0; man < target.size(); ++man) {
        const auto& partners = poset.partnersOfMan[man];
        const auto found = std::find(partners.begin(), partners.end(), target[man]);
        if (found == partners.end())
            continue; // no stable matching gives him that woman
        // He keeps her when the rotation bringing her is in and the one taking her away is not.
        const auto keep = static_cast<std::size_t>(found - partners.begin());
        const auto& chain = poset.rotationsOfMan[man];
        if (keep > 0)
            --weight[static_cast<std::size_t>(chain[keep - 1])];
        if (keep < chain.size())
            ++weight[static_cast<std::size_t>(chain[keep])];
    }
    NearestStable nearest;
    nearest.matching = matchingOf(poset, minimumWeightClosure(weight, poset.predecessors, stop));
    for (std::size_t man = 0; man < target.size(); ++man)
        nearest.distance += nearest.matching[man] != target[man] ? 1 : 0;
    return nearest;
}

} // namespace stablematch
