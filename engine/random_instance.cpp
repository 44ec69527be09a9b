#include "engine/random_instance.h"

#include "engine/large_pages.h"

#include <algorithm>

namespace stablematch {

int drawColumn(int n, float u)
{
    const int column = 1 + static_cast<int>(static_cast<double>(n) * static_cast<double>(u));
    return std::clamp(column, 1, n);
}

namespace {

// One person's row, row[c - 1] for column c (all 0 before): each rank in turn goes to the
// first drawn column that holds none yet. Written without a branch on whether the column is
// free (a draw that lands on a taken column stores what is there again): that branch was
// mispredicted so often that it cost more than the draws.
void fillRow(Rank* row, int n, RandomGenerator& generator)
{
    for (int rank = 1; rank <= n;) {
        Rank& column = row[drawColumnFromBits(n, generator.nextBits()) - 1];
        const int before = column;
        const int free = -static_cast<int>(before == 0); // all ones when free
        column = static_cast<Rank>(before | (rank & free));
        rank -= free;
    }
}

void fillRanks(Table& matrix, Table* copy, int n, RandomGenerator& generator, StopToken stop)
{
    for (int person = 1; person <= n && !stop.requested(); ++person) {
        const std::span<Rank> row = matrix[static_cast<std::size_t>(person)];
        fillRow(row.data() + 1, n, generator);
        if (copy != nullptr)
            std::copy_n(row.begin() + 1, n, (*copy)[static_cast<std::size_t>(person)].begin() + 1);
    }
}

void fillRanks(RankMatrix& matrix, int n, RandomGenerator& generator, StopToken stop)
{
    for (int person = 1; person <= n && !stop.requested(); ++person)
        fillRow(matrix.data() + static_cast<std::size_t>(person - 1) * static_cast<std::size_t>(n), n, generator);
}

} // namespace

void generateRandomInstance(PreferenceTables& tables, int n, RandomGenerator& generator, StopToken stop)
{
    tables.makeRoomFor(std::max(n, 0));
    tables.n = n;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            setCell(tables.malePref, i, j, 0);
            setCell(tables.femalePref, i, j, 0);
        }
    }
    fillRanks(tables.malePref, &tables.maleWork, n, generator, stop);
    generator.reseed();
    fillRanks(tables.femalePref, nullptr, n, generator, stop);
}

Instance randomInstance(int n, RandomGenerator& generator, StopToken stop)
{
    Instance instance;
    instance.n = std::max(n, 0);
    const std::size_t cells = static_cast<std::size_t>(instance.n) * static_cast<std::size_t>(instance.n);
    // In large pages: the methods read a large instance's cells at random (see large_pages.h).
    reserveInLargePages(instance.male, cells);
    reserveInLargePages(instance.female, cells);
    instance.male.assign(cells, 0);
    instance.female.assign(cells, 0);
    fillRanks(instance.male, instance.n, generator, stop);
    generator.reseed();
    fillRanks(instance.female, instance.n, generator, stop);
    return instance;
}

} // namespace stablematch
