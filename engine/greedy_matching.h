#pragma once

#include "engine/instance.h"
#include "engine/preference_tables.h"
#include "engine/stop_token.h"

namespace stablematch {

// Men choose in turn, man 1 first, each taking the woman he ranks best among those not yet
// taken. Consumes maleWork (which must hold a copy of malePref in [1..n][1..n]): the
// columns of taken women are overwritten with n + 1 for the men still to choose. Writes the
// matching into pairTable row 2 and clears the examined flags in row 1. stop: see StopToken.
void greedyInitialMatching(PreferenceTables& tables, StopToken stop = {});

// The same matching, the men's ranks read from the instance one row at a time into a row of
// n + 2 cells: maleWork is neither read nor written, so tables from workTablesFor will do.
void greedyInitialMatching(PreferenceTables& tables, const Instance& instance, StopToken stop = {});

} // namespace stablematch
