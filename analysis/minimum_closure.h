#pragma once

#include "engine/stop_token.h"

#include <cstdint>
#include <vector>

namespace stablematch {

// A set of items that holds, with each item, all of its predecessors, and whose total weight
// is the smallest possible (Picard's reduction to a minimum cut, solved by max-flow). Weights
// may be of either sign; the empty set (weight 0) is always closed. Expects predecessors[i]
// to list item numbers in 0..size-1 and weight to have one entry per item. stop: see
// StopToken, looked at once per augmenting path.
[[nodiscard]] std::vector<bool> minimumWeightClosure(const std::vector<std::int64_t>& weight,
                                                     const std::vector<std::vector<int>>& predecessors, StopToken stop = {});

} // namespace stablematch
