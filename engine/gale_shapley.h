#pragma once

#include "engine/preference_tables.h"

namespace stablematch {

// Gale–Shapley with men proposing, the men entering one at a time in index order; each
// entering man's chain of proposals and rejections is followed to its end before the next
// man enters. Rebuilds maleWork (the men's lists with their proposal pointers in column
// n + 1) and femaleList (the women's lists with the sentinel n + 1), and leaves the woman
// of each man in pairTable rows 1 and 2. Returns the number of accepted proposals.
// Expects each row of both matrices to hold each rank 1..n once.
[[nodiscard]] int runGaleShapley(PreferenceTables& tables);

struct GaleShapleyCounts {
    int accepted = 0;  // what runGaleShapley returns
    int proposals = 0; // every proposal made, accepted or not
};

// runGaleShapley, counting the proposals a woman turned down as well.
[[nodiscard]] GaleShapleyCounts runGaleShapleyCounted(PreferenceTables& tables);

} // namespace stablematch
