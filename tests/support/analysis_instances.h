#pragma once

#include "analysis/matching_costs.h"
#include "datafile/preference_file.h"
#include "engine/instance.h"
#include "support/fixtures.h"
#include "support/instances.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace stablematch::testing {

// k disjoint blocks of two men and two women: in block b, man 2b+1 ranks woman 2b+1 first
// and man 2b+2 woman 2b+2, while each of those women ranks the other man first; everyone
// ranks the other blocks below their own. Each block can be matched either way, so the
// instance has exactly 2^k stable matchings and k rotations, none preceding another.
[[nodiscard]] inline Instance blockInstance(int k)
{
    const int n = 2 * k;
    Instance instance{n, RankMatrix(static_cast<std::size_t>(n * n)), RankMatrix(static_cast<std::size_t>(n * n))};
    const auto set = [n](RankMatrix& matrix, int row, int column, int rank) {
        matrix[static_cast<std::size_t>((row - 1) * n + column - 1)] = static_cast<Rank>(rank);
    };
    for (int person = 1; person <= n; ++person) {
        const int mate = person % 2 == 1 ? person + 1 : person - 1; // the other one of the block
        int next = 3;
        for (int other = 1; other <= n; ++other) {
            if (other != person && other != mate) {
                set(instance.male, person, other, next);
                set(instance.female, person, other, next++);
            }
        }
        set(instance.male, person, person, 1);
        set(instance.male, person, mate, 2);
        set(instance.female, person, mate, 1);
        set(instance.female, person, person, 2);
    }
    return instance;
}

// Man i ranks woman i first, then i + 1 and so on around; woman j ranks man j + 1 first:
// the two sides' choices are shifted against each other, which gives many stable matchings.
[[nodiscard]] inline Instance cyclicInstance(int n)
{
    Instance instance{n, {}, {}};
    for (int person = 0; person < n; ++person) {
        for (int other = 0; other < n; ++other) {
            instance.male.push_back(static_cast<Rank>((other - person + n) % n + 1));
            instance.female.push_back(static_cast<Rank>((other - person - 1 + 2 * n) % n + 1));
        }
    }
    return instance;
}

// Every stable matching, by trying every permutation (n up to 7 or so), in increasing order.
[[nodiscard]] inline std::vector<Matching> bruteForceStableMatchings(const Instance& instance)
{
    Matching matching(static_cast<std::size_t>(instance.n));
    std::iota(matching.begin(), matching.end(), 1);
    std::vector<Matching> stable;
    do {
        if (isStable(instance, matching))
            stable.push_back(matching);
    } while (std::next_permutation(matching.begin(), matching.end()));
    return stable;
}

// A committed fixture. Tables load fixtures before any test starts, so a fixture out of reach
// would end every test: support/fixtures.h says where they are found.
[[nodiscard]] inline Instance fixtureInstance(const std::string& name) { return loadPreferenceFile(fixture(name)).value(); }

struct NamedInstance {
    std::string name;
    Instance instance;
};

inline void PrintTo(const NamedInstance& row, std::ostream* out) { *out << row.name; }

// Small enough to try every permutation: random ones of each size, and built ones with more
// stable matchings than random instances have.
[[nodiscard]] inline std::vector<NamedInstance> smallInstances()
{
    std::vector<NamedInstance> rows;
    for (int n = 1; n <= 7; ++n) {
        for (std::uint32_t seed = 1; seed <= 4; ++seed)
            rows.push_back({"random_" + std::to_string(n) + "_seed_" + std::to_string(seed), randomInstance(n, seed)});
    }
    // Seeds picked, out of thousands, for their many stable matchings and orders between rotations.
    for (const auto& [n, seed] : {std::pair{6, 3591u}, {6, 4709u}, {7, 7767u}, {7, 7538u}, {7, 15390u}})
        rows.push_back({"random_" + std::to_string(n) + "_seed_" + std::to_string(seed), randomInstance(n, seed)});
    for (int n = 2; n <= 7; ++n)
        rows.push_back({"cyclic_" + std::to_string(n), cyclicInstance(n)});
    rows.push_back({"blocks_3", blockInstance(3)});
    rows.push_back({"first_4x4", fixtureInstance("first_4x4.txt")});
    rows.push_back({"second_4x4", fixtureInstance("second_4x4.txt")});
    return rows;
}

} // namespace stablematch::testing
