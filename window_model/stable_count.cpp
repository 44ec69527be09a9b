/*
 * Counts the closed sets of a rotation poset, the sets that hold every predecessor of each member,
 * without listing them. ClosedSetCounter first builds two bit sets for every rotation: one with
 * the rotation and all rotations below it, one with the rotation and all rotations above it. count
 * then splits a set into parts that no link joins and multiplies their counts. It counts each part
 * by picking one rotation and adding the count with it left out (drop it and all above it) to the
 * count with it taken (drop it and all below it). Parts already counted are looked up; each new
 * part of two or more rotations spends one step, and running out of steps or past 64 bits yields
 * no count.
 */
#include "window_model/stable_count.h"

#include <bit>
#include <optional>
#include <unordered_map>
#include <vector>

namespace stablematch {

namespace {

// A set of rotations, a bit each.
using RotationSet = std::vector<std::uint64_t>;

// Starts from the word count and, for every word, multiplies the running hash and xors in the word
// folded with itself shifted right by 29, so the hash depends on both size and contents.
struct SetHash {
    std::size_t operator()(const RotationSet& set) const
    {
        std::size_t hash = set.size();
        for (const std::uint64_t word : set)
            hash = hash * 1099511628211U ^ static_cast<std::size_t>(word ^ (word >> 29U));
        return hash;
    }
};

bool has(const RotationSet& set, int rotation)
{
    // Word rotation / 64, bit rotation % 64: rotation 70 is bit 6 of word 1. The rotation must lie
    // below 64 times the word count, since nothing checks it.
    return ((set[static_cast<std::size_t>(rotation) / 64] >> (static_cast<unsigned>(rotation) % 64U)) & 1U) != 0;
}

void put(RotationSet& set, int rotation)
{
    set[static_cast<std::size_t>(rotation) / 64] |= std::uint64_t{1} << (static_cast<unsigned>(rotation) % 64U);
}

// Popcount of the intersection, word by word; within needs at least as many words as set, which
// holds because every set here is sized from the same poset.
int countIn(const RotationSet& set, const RotationSet& within)
{
    int count = 0;
    for (std::size_t word = 0; word < set.size(); ++word)
        count += std::popcount(set[word] & within[word]);
    return count;
}

// Word-wise set difference: a copy of set with every bit of removed cleared.
RotationSet without(const RotationSet& set, const RotationSet& removed)
{
    RotationSet left = set;
    for (std::size_t word = 0; word < left.size(); ++word)
        left[word] &= ~removed[word];
    return left;
}

bool isEmpty(const RotationSet& set)
{
    for (const std::uint64_t word : set) {
        if (word != 0)
            return false;
    }
    return true;
}

class ClosedSetCounter {
public:
    // The closures are built once here, so every later split reads them instead of walking links.
    ClosedSetCounter(const RotationPoset& poset, std::size_t maxSteps) : m_poset(poset), m_stepsLeft(maxSteps)
    {
        const int size = poset.size();
        const std::size_t words = (static_cast<std::size_t>(size) + 63) / 64;
        m_before.assign(static_cast<std::size_t>(size), RotationSet(words));
        m_after.assign(static_cast<std::size_t>(size), RotationSet(words));
        // Predecessors have smaller numbers, so each closure is complete when it is read.
        for (int rotation = 0; rotation < size; ++rotation) {
            RotationSet& before = m_before[static_cast<std::size_t>(rotation)];
            put(before, rotation);
            for (const int earlier : poset.predecessors[static_cast<std::size_t>(rotation)]) {
                for (std::size_t word = 0; word < words; ++word)
                    before[word] |= m_before[static_cast<std::size_t>(earlier)][word];
            }
        }
        // Mirror of the loop above: successors have larger numbers, so walking down from the top
        // finds each successor's upward closure already finished.
        for (int rotation = size - 1; rotation >= 0; --rotation) {
            RotationSet& after = m_after[static_cast<std::size_t>(rotation)];
            put(after, rotation);
            for (const int later : poset.successors[static_cast<std::size_t>(rotation)]) {
                for (std::size_t word = 0; word < words; ++word)
                    after[word] |= m_after[static_cast<std::size_t>(later)][word];
            }
        }
        m_all = RotationSet(words);
        for (int rotation = 0; rotation < size; ++rotation)
            put(m_all, rotation);
    }

    [[nodiscard]] std::optional<std::uint64_t> count() { return closedSets(m_all); }

private:
    // The closed sets of the order restricted to set. Every set met here is the whole poset
    // less some sets closed upwards or downwards, so it holds every rotation between two of
    // its members, and the predecessor links inside it join what the order joins.
    std::optional<std::uint64_t> closedSets(const RotationSet& set)
    {
        // Closed sets of unlinked parts combine freely, so parts with 3 and 2 closed sets give 6;
        // an empty set has one closed set (itself), hence the start at 1.
        std::uint64_t product = 1;
        RotationSet left = set;
        while (!isEmpty(left)) {
            const RotationSet part = partOf(left);
            left = without(left, part);
            const std::optional<std::uint64_t> count = closedSetsOfPart(part);
            // A failed part or a product past 64 bits abandons the whole count.
            if (!count || __builtin_mul_overflow(product, *count, &product))
                return std::nullopt;
        }
        return product;
    }

    // The rotations joined to the lowest one of set by predecessor or successor links.
    [[nodiscard]] RotationSet partOf(const RotationSet& set) const
    {
        RotationSet part(set.size());
        std::vector<int> open;
        // Stops as soon as open holds the lowest-numbered member; set must be non-empty, which the
        // loop in closedSets ensures before each call.
        for (int rotation = 0; rotation < m_poset.size() && open.empty(); ++rotation) {
            if (has(set, rotation))
                open.push_back(rotation);
        }
        put(part, open.front());
        // Depth-first walk over links in both directions, kept inside set, marking each rotation
        // once.
        while (!open.empty()) {
            const auto at = static_cast<std::size_t>(open.back());
            open.pop_back();
            for (const auto* links : {&m_poset.predecessors[at], &m_poset.successors[at]}) {
                for (const int next : *links) {
                    if (has(set, next) && !has(part, next)) {
                        put(part, next);
                        open.push_back(next);
                    }
                }
            }
        }
        return part;
    }

    std::optional<std::uint64_t> closedSetsOfPart(const RotationSet& part)
    {
        const int size = countIn(part, part);
        // A lone rotation is either in a closed set or not, giving 2, with no memo entry and no
        // step spent.
        if (size == 1)
            return 2;
        if (const auto known = m_known.find(part); known != m_known.end())
            return known->second;
        // The budget is checked only after the lookup, so parts met again cost no step.
        if (m_stepsLeft == 0)
            return std::nullopt;
        --m_stepsLeft;
        // Split on the rotation comparable with the most others: one of the two branches
        // loses the most.
        int split = -1;
        int bestReach = -1;
        for (int rotation = 0; rotation < m_poset.size(); ++rotation) {
            if (!has(part, rotation))
                continue;
            const auto at = static_cast<std::size_t>(rotation);
            // The split itself is counted in both closures, the same for every candidate, so it
            // does not change the choice; ties keep the lowest number.
            const int reach = countIn(m_before[at], part) + countIn(m_after[at], part);
            if (reach > bestReach) {
                bestReach = reach;
                split = rotation;
            }
        }
        const auto at = static_cast<std::size_t>(split);
        const std::optional<std::uint64_t> withoutIt = closedSets(without(part, m_after[at]));
        if (!withoutIt)
            return std::nullopt;
        // For a chain a before b: a wins the tie, leaving out a removes both (1 set), taking a
        // leaves {b} (2 sets), total 3: {}, {a}, {a, b}.
        const std::optional<std::uint64_t> withIt = closedSets(without(part, m_before[at]));
        std::uint64_t total = 0;
        if (!withIt || __builtin_add_overflow(*withoutIt, *withIt, &total))
            return std::nullopt;
        // Only finished counts are stored; a part that failed is not remembered.
        m_known.emplace(part, total);
        return total;
    }

    const RotationPoset& m_poset;
    std::size_t m_stepsLeft;
    std::vector<RotationSet> m_before; // each rotation and every one that must come before it
    std::vector<RotationSet> m_after;  // each rotation and every one that must come after it
    RotationSet m_all;
    // Counts of parts of two or more rotations, keyed by their bit set.
    std::unordered_map<RotationSet, std::uint64_t, SetHash> m_known;
};

} // namespace

StableCount countStableMatchings(const RotationPoset& poset, std::size_t maxSteps)
{
    // With no rotations there is exactly one stable matching, counted without building a counter.
    if (poset.size() == 0)
        return {1, true};
    ClosedSetCounter counter(poset, maxSteps);
    const std::optional<std::uint64_t> count = counter.count();
    if (!count)
        return {0, false};
    return {*count, true};
}

} // namespace stablematch
