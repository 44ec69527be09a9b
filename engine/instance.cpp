/*
 * Converts between the plain Instance and the 1-based PreferenceTables, and reads or writes the
 * matching in pairTable row 2. instanceOf and applyInstance copy rows and columns 1..n in opposite
 * directions. tablesFor fills every table, swapTablesFor only maleWork, and workTablesFor only
 * pairTable. transposed and inverseOf exchange the roles of men and women.
 */
#include "engine/instance.h"

#include <algorithm>

namespace stablematch {

Instance instanceOf(const PreferenceTables& tables)
{
    Instance instance;
    instance.n = tables.n;
    const auto cells = static_cast<std::size_t>(tables.n) * static_cast<std::size_t>(tables.n);
    instance.male.reserve(cells);
    instance.female.reserve(cells);
    for (int i = 1; i <= tables.n; ++i) {
        for (int j = 1; j <= tables.n; ++j) {
            // Row and column 0 of the tables are skipped, so table cell [i][j] becomes entry (i -
            // 1) * n + (j - 1), the layout Instance::index reads.
            instance.male.push_back(tables.malePref[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]);
            instance.female.push_back(tables.femalePref[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]);
        }
    }
    return instance;
}

void applyInstance(PreferenceTables& tables, const Instance& instance, StopToken stop)
{
    // Grows before anything is written, so every setCell below lands in a cell that exists. A
    // smaller instance keeps the larger tables and their stale outer cells.
    tables.makeRoomFor(instance.n);
    tables.n = instance.n;
    // A stop leaves the later rows holding whatever they held before.
    for (int i = 1; i <= instance.n && !stop.requested(); ++i) {
        for (int j = 1; j <= instance.n; ++j) {
            setCell(tables.malePref, i, j, instance.maleRank(i, j));
            setCell(tables.maleWork, i, j, instance.maleRank(i, j));
            setCell(tables.femalePref, i, j, instance.femaleRank(i, j));
        }
    }
}

Matching currentMatching(const PreferenceTables& tables)
{
    Matching matching;
    matching.reserve(static_cast<std::size_t>(tables.n));
    for (int man = 1; man <= tables.n; ++man)
        matching.push_back(womanOf(tables, man));
    return matching;
}

std::unique_ptr<PreferenceTables> tablesFor(const Instance& instance, StopToken stop)
{
    auto tables = std::make_unique<PreferenceTables>();
    applyInstance(*tables, instance, stop);
    return tables;
}

std::unique_ptr<PreferenceTables> workTablesFor(int people)
{
    auto tables = std::make_unique<PreferenceTables>();
    tables->n = people;
    for (std::vector<int>& row : tables->pairTable)
        row.resize(std::max(row.size(), static_cast<std::size_t>(people) + 2), 0);
    return tables;
}

std::unique_ptr<PreferenceTables> swapTablesFor(const Instance& instance, StopToken stop)
{
    auto tables = workTablesFor(instance.n);
    tables->maleWork.growTo(instance.n + 2);
    for (int i = 1; i <= instance.n && !stop.requested(); ++i) {
        for (int j = 1; j <= instance.n; ++j)
            setCell(tables->maleWork, i, j, instance.maleRank(i, j));
    }
    return tables;
}

// With currentMatching, the only places that know how pairTable is laid out.
bool isExamined(const PreferenceTables& tables, int man) { return tables.pairTable[1][static_cast<std::size_t>(man)] != 0; }

void setWomanOf(PreferenceTables& tables, int man, int woman) { tables.pairTable[2][static_cast<std::size_t>(man)] = woman; }

void setMatching(PreferenceTables& tables, const Matching& matching)
{
    for (int man = 1; man <= tables.n; ++man)
        setWomanOf(tables, man, matching[static_cast<std::size_t>(man - 1)]);
}

Instance transposed(const Instance& instance) { return Instance{instance.n, instance.female, instance.male}; }

Matching inverseOf(const Matching& matching)
{
    Matching inverse(matching.size(), 0);
    for (std::size_t man = 0; man < matching.size(); ++man)
        inverse[static_cast<std::size_t>(matching[man] - 1)] = static_cast<int>(man + 1);
    return inverse;
}

} // namespace stablematch
