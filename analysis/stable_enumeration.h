#pragma once

#include "analysis/rotation_poset.h"
#include "engine/stop_token.h"

#include <cstddef>
#include <functional>

namespace stablematch {

// One stable matching as the enumeration meets it, with both rank sums kept up to date
// rotation by rotation. The matching is only valid during the call.
struct EnumeratedMatching {
    const Matching& matching;
    int menRankSum = 0;
    int womenRankSum = 0;
    int rotations = 0; // eliminated to reach it from the men-optimal matching
};

struct EnumerationCount {
    std::size_t count = 0;
    bool complete = true; // false when the cap or stop ended it: count is then a lower bound
};

// Calls visit for each stable matching once, the men-optimal one first, until cap matchings
// have been visited, or until stop is requested: either way the count so far is exact and
// complete is false. Each closed set of rotations is reached from a smaller one by adding an
// exposed rotation numbered above every rotation already in it, which makes the path to each
// set unique; the work per matching is bounded by the rotations exposed in it, not by their
// total. menRankSum and womenRankSum start from the men-optimal matching's.
EnumerationCount forEachStableMatching(const RotationPoset& poset, int menRankSum, int womenRankSum, std::size_t cap,
                                       const std::function<void(const EnumeratedMatching&)>& visit, StopToken stop = {});

} // namespace stablematch
