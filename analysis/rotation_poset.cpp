#include "analysis/rotation_poset.h"

#include "analysis/matching_costs.h"
#include "analysis/rotation_search.h"
#include "engine/instance.h"

#include <algorithm>

namespace stablematch {

namespace {

std::size_t slot(int person) { return static_cast<std::size_t>(person - 1); }

// Rotation r must come before rotation s when s needs something r does:
//  - a man's rotations come in the order they move him;
//  - a rotation that moves man m past woman w (strictly between his partner before and
//    after it) needs w to hold someone she prefers to m by then, so it comes after the
//    rotation that first gave her such a partner (the one that "removes" the pair m, w).
// These generate the whole order (Gusfield & Irving, section 3.3); O(n²) pairs are looked at.
// The rotation that removes a pair is found from the woman's moves rather than kept in an
// n × n table: each rotation moves her up her list, so the open intervals of her ranks that
// her moves jump over are disjoint, and the one holding the man's rank (if any) names it.
class RemovedBy {
public:
    RemovedBy(const PreferenceLists& lists, const RotationSearch& search)
        : m_moves(slot(lists.size() + 1)), m_lowest(slot(lists.size() + 1), 0)
    {
        for (int man = 1; man <= lists.size(); ++man) {
            const int woman = search.partnersOfMan[slot(man)].front();
            m_lowest[slot(woman)] = lists.womanRank(woman, man);
        }
        // Rotations are numbered in an order of elimination, so each woman's moves are met
        // best-last here: her lists come out with the ranks jumped over going up her list.
        for (std::size_t r = 0; r < search.rotations.size(); ++r) {
            const auto& pairs = search.rotations[r].pairs;
            for (std::size_t i = 0; i < pairs.size(); ++i) {
                const int woman = pairs[(i + 1) % pairs.size()][1];
                m_moves[slot(woman)].push_back({static_cast<int>(r), lists.womanRank(woman, pairs[i][0]),
                                                lists.womanRank(woman, pairs[(i + 1) % pairs.size()][0])});
            }
        }
    }

    // The rotation after which woman refuses man, who stands at rank in her list; -1 if none does.
    [[nodiscard]] int of(int woman, int rank) const
    {
        // Most men she meets here rank below her men-optimal partner, past every move.
        if (rank >= m_lowest[slot(woman)])
            return -1;
        const auto& moves = m_moves[slot(woman)];
        // The first move that takes her to a man she ranks above rank.
        const auto move = std::partition_point(moves.begin(), moves.end(), [&](const Move& m) { return m.after >= rank; });
        if (move == moves.end() || rank >= move->before)
            return -1;
        return move->rotation;
    }

private:
    struct Move {
        int rotation;
        int after;  // the rank she gives the man she holds after it
        int before; // the rank she gives the man she held before it
    };
    std::vector<std::vector<Move>> m_moves;
    std::vector<int> m_lowest; // the rank each woman gives her men-optimal partner
};

std::vector<std::vector<int>> precedence(PreferenceLists& lists, const RotationSearch& search, StopToken stop)
{
    const int n = lists.size();
    const RemovedBy removedBy(lists, search);
    std::vector<std::vector<int>> predecessors(search.rotations.size());
    for (int man = 1; man <= n && !stop.requested(); ++man) {
        const auto& chain = search.rotationsOfMan[slot(man)];
        const auto& partners = search.partnersOfMan[slot(man)];
        for (std::size_t j = 0; j < chain.size(); ++j) {
            auto& before = predecessors[static_cast<std::size_t>(chain[j])];
            if (j > 0)
                before.push_back(chain[j - 1]);
            const int end = lists.manRank(man, partners[j + 1]);
            for (int rank = lists.manRank(man, partners[j]) + 1; rank < end;) {
                for (const PreferenceLists::Entry entry : lists.entriesFrom(man, rank)) {
                    if (rank == end)
                        break;
                    const int remover = removedBy.of(entry.woman, entry.herRank);
                    if (remover >= 0 && remover != chain[j])
                        before.push_back(remover);
                    ++rank;
                }
            }
        }
    }
    for (auto& before : predecessors) {
        std::sort(before.begin(), before.end());
        before.erase(std::unique(before.begin(), before.end()), before.end());
    }
    return predecessors;
}

} // namespace

RotationPoset rotationPoset(const Instance& instance, const Matching& menOptimal, StopToken stop)
{
    // The search and the order read each man's list from his men-optimal partner to a little
    // past his women-optimal one: windows of it, not a whole n × n table.
    PreferenceLists lists(instance, menOptimal, stop);
    RotationSearch search = searchRotations(lists, menOptimal, stop);
    RotationPoset poset;
    poset.menOptimal = menOptimal;
    poset.predecessors = precedence(lists, search, stop);
    poset.successors.resize(search.rotations.size());
    for (std::size_t r = 0; r < poset.predecessors.size(); ++r) {
        for (const int before : poset.predecessors[r])
            poset.successors[static_cast<std::size_t>(before)].push_back(static_cast<int>(r));
    }
    poset.womenOptimal = std::move(search.womenOptimal);
    poset.rotations = std::move(search.rotations);
    poset.rotationsOfMan = std::move(search.rotationsOfMan);
    poset.partnersOfMan = std::move(search.partnersOfMan);
    return poset;
}

Matching matchingOf(const RotationPoset& poset, const std::vector<bool>& eliminated)
{
    Matching matching;
    matching.reserve(poset.menOptimal.size());
    for (std::size_t man = 0; man < poset.menOptimal.size(); ++man) {
        const auto& chain = poset.rotationsOfMan[man];
        std::size_t moves = 0;
        while (moves < chain.size() && eliminated[static_cast<std::size_t>(chain[moves])])
            ++moves;
        matching.push_back(poset.partnersOfMan[man][moves]);
    }
    return matching;
}

std::optional<std::vector<bool>> closedSetOf(const RotationPoset& poset, const Matching& matching)
{
    std::vector<bool> eliminated(poset.rotations.size(), false);
    for (std::size_t man = 0; man < matching.size(); ++man) {
        const auto& partners = poset.partnersOfMan[man];
        const auto found = std::find(partners.begin(), partners.end(), matching[man]);
        if (found == partners.end())
            return std::nullopt;
        const auto moves = static_cast<std::size_t>(found - partners.begin());
        for (std::size_t j = 0; j < moves; ++j)
            eliminated[static_cast<std::size_t>(poset.rotationsOfMan[man][j])] = true;
    }
    for (std::size_t r = 0; r < eliminated.size(); ++r) {
        for (const int before : poset.predecessors[r]) {
            if (eliminated[r] && !eliminated[static_cast<std::size_t>(before)])
                return std::nullopt;
        }
    }
    if (matchingOf(poset, eliminated) != matching)
        return std::nullopt;
    return eliminated;
}

// One pass over the men's rows does both jobs. A woman w that man m prefers to his partner
// either prefers m to her own partner (a blocking pair) or ranks m below her partner: then m
// is one of the men she could move down to, and seen from the women's side the walk of the
// rotation search follows her to the partner of the first of them in her list. In a stable
// matching a rotation is exposed on the women's side exactly when that walk, the same for
// every woman until a rotation is eliminated, closes a cycle.
bool isMenOptimal(const Instance& instance, const Matching& matching, StopToken stop)
{
    const int n = instance.n;
    const Matching manOf = inverseOf(matching);
    // For each woman, the rank she gives the best man below her partner who would take her
    // (n + 1 for none) and that man.
    std::vector<int> nextRank(slot(n + 1), n + 1);
    std::vector<int> nextMan(slot(n + 1), 0);
    for (int man = 1; man <= n; ++man) {
        if (stop.requested())
            return false;
        const Rank* row = instance.male.data() + slot(man) * static_cast<std::size_t>(n);
        const int ownRank = row[slot(matching[slot(man)])];
        for (int woman = 1; woman <= n; ++woman) {
            if (row[slot(woman)] >= ownRank)
                continue;
            const int hers = instance.femaleRank(woman, man);
            if (hers < instance.femaleRank(woman, manOf[slot(woman)]))
                return false;
            if (hers < nextRank[slot(woman)]) {
                nextRank[slot(woman)] = hers;
                nextMan[slot(woman)] = man;
            }
        }
    }
    // Each woman leads to at most one other: look for a cycle, marking the women whose walk
    // is known to end (2) and those on the walk being followed (1).
    std::vector<char> state(slot(n + 1), 0);
    std::vector<int> path;
    for (int first = 1; first <= n; ++first) {
        int woman = first;
        while (woman != 0 && state[slot(woman)] == 0) {
            state[slot(woman)] = 1;
            path.push_back(woman);
            const int man = nextMan[slot(woman)];
            woman = man == 0 ? 0 : matching[slot(man)];
        }
        if (woman != 0 && state[slot(woman)] == 1)
            return false;
        for (const int walked : path)
            state[slot(walked)] = 2;
        path.clear();
    }
    return true;
}

} // namespace stablematch
