#pragma once

#include "engine/instance.h"
#include "engine/preference_tables.h"
#include "engine/stop_token.h"

#include <memory>

namespace stablematch {

// Fresh working tables holding the instance, as a loaded file leaves them (maleWork holds a
// copy of the male matrix, ready for the greedy matching). Expects an instance the engine's
// tables can hold. stop: see StopToken.
[[nodiscard]] std::unique_ptr<PreferenceTables> tablesFor(const Instance& instance, StopToken stop = {});

// Whether man has been examined by the swap loop in this run (pairTable row 1).
[[nodiscard]] bool isExamined(const PreferenceTables& tables, int man);

// Gives man this woman in the matching of pairTable row 2; the caller keeps it a matching.
void setWomanOf(PreferenceTables& tables, int man, int woman);

// Writes a whole matching into pairTable row 2.
void setMatching(PreferenceTables& tables, const Matching& matching);

struct GaleShapleyRun {
    Matching matching;
    int acceptedProposals = 0;
    int proposals = 0; // every proposal made, accepted or not
};

// The engine's Gale–Shapley on the instance, with men proposing. stop: see StopToken.
[[nodiscard]] GaleShapleyRun galeShapleyOn(const Instance& instance, StopToken stop = {});

// The same instance with the roles of men and women exchanged.
[[nodiscard]] Instance transposed(const Instance& instance);

// The man of each woman, woman 1 first, for a perfect matching of 1..n.
[[nodiscard]] Matching inverseOf(const Matching& matching);

} // namespace stablematch
