/*
 * Links instances to the engine's working tables: it builds fresh tables from an instance, reads
 * the examined flags in pairTable row 1, writes matchings into row 2, runs men-proposing
 * Gale–Shapley with its counts, and exchanges or inverts the roles of the sexes.
 */
#include "analysis/engine_runs.h"

#include "engine/gale_shapley.h"

namespace stablematch {

// The only place in this library that knows how pairTable is laid out.
bool isExamined(const PreferenceTables& tables, int man)
{
    // Rows are indexed by the man's own number, so man is taken as 1-based here.
    return tables.pairTable[1][static_cast<std::size_t>(man)] != 0;
}

void setWomanOf(PreferenceTables& tables, int man, int woman)
{
    tables.pairTable[2][static_cast<std::size_t>(man)] = woman;
}

void setMatching(PreferenceTables& tables, const Matching& matching)
{
    // Entry man - 1 of the 0-based matching lands at index man of the 1-based row; a 0 entry
    // writes the man as single.
    for (int man = 1; man <= tables.n; ++man)
        setWomanOf(tables, man, matching[static_cast<std::size_t>(man - 1)]);
}

std::unique_ptr<PreferenceTables> tablesFor(const Instance& instance, StopToken stop)
{
    auto tables = std::make_unique<PreferenceTables>();
    applyInstance(*tables, instance, stop);
    return tables;
}

GaleShapleyRun galeShapleyOn(const Instance& instance, StopToken stop)
{
    auto tables = tablesFor(instance, stop);
    GaleShapleyRun run;
    const GaleShapleyCounts counts = runGaleShapleyCounted(*tables, stop);
    run.acceptedProposals = counts.accepted;
    run.proposals = counts.proposals;
    // The matching is read back from the tables after the counted run.
    run.matching = currentMatching(*tables);
    return run;
}

Instance transposed(const Instance& instance)
{
    return Instance{instance.n, instance.female, instance.male};
}

Matching inverseOf(const Matching& matching)
{
    Matching inverse(matching.size(), 0);
    // Each entry must be 1..n, as a 0 would index before the start. Example: {3,1,2} gives
    // {2,3,1}, since woman 1 holds man 2.
    for (std::size_t man = 0; man < matching.size(); ++man)
        inverse[static_cast<std::size_t>(matching[man] - 1)] = static_cast<int>(man + 1);
    return inverse;
}

} // namespace stablematch
