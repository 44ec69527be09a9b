#pragma once

#include "engine/instance.h"
#include "engine/preference_tables.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

namespace stablematch::testing {

using Rows = std::vector<std::vector<int>>;

// A uniformly random instance of any size, independent of the engine's generator.
[[nodiscard]] inline Instance randomInstance(int n, std::uint32_t seed)
{
    std::mt19937 engine(seed);
    Instance instance{n, {}, {}};
    RankMatrix ranks(static_cast<std::size_t>(n));
    for (auto* matrix : {&instance.male, &instance.female}) {
        for (int person = 0; person < n; ++person) {
            std::iota(ranks.begin(), ranks.end(), Rank{1});
            std::shuffle(ranks.begin(), ranks.end(), engine);
            matrix->insert(matrix->end(), ranks.begin(), ranks.end());
        }
    }
    return instance;
}

// Gives every man the first man's list (the women's are left as they are): the instance where
// all men want the same women in the same order, which drives the men far down their lists.
inline void giveEveryManTheFirstMansList(Instance& instance)
{
    const auto n = static_cast<std::size_t>(instance.n);
    for (std::size_t man = 1; man < n; ++man)
        std::copy_n(instance.male.begin(), n, instance.male.begin() + static_cast<std::ptrdiff_t>(man * n));
}

// Tables holding the given rank matrices (row = the man or woman, value = rank), with the
// male matrix copied into maleWork as a loaded file leaves it.
[[nodiscard]] inline std::unique_ptr<PreferenceTables> makeTables(const Rows& male, const Rows& female)
{
    auto tables = std::make_unique<PreferenceTables>();
    tables->n = static_cast<int>(male.size());
    for (int i = 1; i <= tables->n; ++i) {
        for (int j = 1; j <= tables->n; ++j) {
            const auto row = static_cast<std::size_t>(i - 1);
            const auto column = static_cast<std::size_t>(j - 1);
            setCell(tables->malePref, i, j, male[row][column]);
            setCell(tables->maleWork, i, j, male[row][column]);
            setCell(tables->femalePref, i, j, female[row][column]);
        }
    }
    return tables;
}

// Whether the row holds each rank from 1 to its length exactly once.
[[nodiscard]] inline bool ranksEachOnce(std::vector<int> ranks)
{
    std::sort(ranks.begin(), ranks.end());
    for (std::size_t k = 0; k < ranks.size(); ++k) {
        if (ranks[k] != static_cast<int>(k) + 1)
            return false;
    }
    return true;
}

[[nodiscard]] inline std::vector<int> matching(const PreferenceTables& tables)
{
    std::vector<int> women;
    for (int man = 1; man <= tables.n; ++man)
        women.push_back(womanOf(tables, man));
    return women;
}

// The instances the program's documentation works through by hand.
inline const Rows SampleMale{{2, 3, 1}, {1, 2, 3}, {3, 2, 1}};
inline const Rows SampleFemale{{1, 3, 2}, {2, 3, 1}, {1, 2, 3}};
// The same 3 x 3 sample as an instance.
[[nodiscard]] inline Instance sampleInstance() { return instanceOf(*makeTables(SampleMale, SampleFemale)); }
inline const Rows FirstMale{{1, 4, 3, 2}, {1, 4, 3, 2}, {2, 4, 3, 1}, {3, 2, 4, 1}};
inline const Rows FirstFemale{{2, 1, 4, 3}, {2, 4, 3, 1}, {4, 2, 1, 3}, {3, 1, 2, 4}};
inline const Rows SecondMale{{1, 3, 2, 4}, {4, 3, 1, 2}, {1, 3, 4, 2}, {1, 2, 4, 3}};
inline const Rows SecondFemale{{4, 3, 1, 2}, {3, 4, 1, 2}, {3, 2, 4, 1}, {4, 1, 3, 2}};

} // namespace stablematch::testing
