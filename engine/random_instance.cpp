#include "engine/random_instance.h"

#include <algorithm>

namespace stablematch {

int drawColumn(int n, float u)
{
    const int column = 1 + static_cast<int>(static_cast<double>(n) * static_cast<double>(u));
    return std::clamp(column, 1, n);
}

namespace {

void fillRanks(Table& matrix, Table* copy, int n, RandomGenerator& generator)
{
    for (int person = 1; person <= n; ++person) {
        for (int rank = 1; rank <= n; ++rank) {
            int column = drawColumnFromBits(n, generator.nextBits());
            while (cell(matrix, person, column) != 0)
                column = drawColumnFromBits(n, generator.nextBits());
            cell(matrix, person, column) = rank;
            if (copy != nullptr)
                cell(*copy, person, column) = rank;
        }
    }
}

} // namespace

void generateRandomInstance(PreferenceTables& tables, int n, RandomGenerator& generator)
{
    tables.makeRoomFor(std::max(n, 0));
    tables.n = n;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            cell(tables.malePref, i, j) = 0;
            cell(tables.femalePref, i, j) = 0;
        }
    }
    fillRanks(tables.malePref, &tables.maleWork, n, generator);
    generator.reseed();
    fillRanks(tables.femalePref, nullptr, n, generator);
}

} // namespace stablematch
