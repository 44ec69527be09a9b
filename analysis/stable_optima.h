#pragma once

#include "analysis/rotation_poset.h"
#include "engine/instance.h"

namespace stablematch {

// Each of these is exact over every stable matching of the instance, however many there are.
// stop: see StopToken.

// The smallest sum of both sides' ranks: a minimum-weight closed set of rotations, each
// weighing what it adds to that sum.
[[nodiscard]] Matching egalitarianStableMatching(const RotationPoset& poset, StopToken stop = {});

// The smallest regret (the largest rank anyone gives their partner), by Gusfield's method:
// from the men-optimal matching, while only women give the largest rank, eliminate the
// rotations that move those women up, with their predecessors; the best matching met is
// optimal.
[[nodiscard]] Matching minimumRegretStableMatching(const Instance& instance, const RotationPoset& poset, StopToken stop = {});

struct NearestStable {
    Matching matching;
    int distance = 0; // the men whose partner differs from the given matching's
};

// The stable matching that gives the fewest men a different partner than target does. Per
// man, keeping his partner means the closed set holds his rotations up to the one that gives
// him that woman and not the next, which is a sum of rotation weights, so this too is a
// minimum-weight closed set. Expects target to be a perfect matching of 1..n.
[[nodiscard]] NearestStable nearestStableMatching(const RotationPoset& poset, const Matching& target, StopToken stop = {});

} // namespace stablematch
