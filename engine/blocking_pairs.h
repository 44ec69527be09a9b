#pragma once

#include "engine/preference_tables.h"
#include "engine/stop_token.h"

namespace stablematch {

// The number of blocking pairs of the matching in pairTable row 2 (the woman of each man):
// pairs of a man and a woman, not matched to each other, who each rank the other above
// their own partner. Zero means the matching is stable. Expects row 2 to be a perfect
// matching of 1..n. stop: see StopToken.
[[nodiscard]] int countBlockingPairs(const PreferenceTables& tables, StopToken stop = {});

} // namespace stablematch
