#pragma once

#include "engine/instance.h"
#include "engine/stop_token.h"

#include <vector>

namespace stablematch {

// What a perfect matching costs each side, in ranks (1 is a first choice).
struct MatchingCosts {
    int men = 0;         // the sum of the ranks the men give their partners
    int women = 0;       // the sum of the ranks the women give their partners
    int egalitarian = 0; // men + women
    int sexEquality = 0; // |men - women|
    int regret = 0;      // the largest rank anyone gives their partner

    friend bool operator==(const MatchingCosts&, const MatchingCosts&) = default;
};

// A man and a woman, not matched to each other, who each rank the other above their partner.
struct BlockingPair {
    int man = 0;
    int woman = 0;

    friend bool operator==(const BlockingPair&, const BlockingPair&) = default;
};

// Both expect a perfect matching of 1..instance.n.
[[nodiscard]] MatchingCosts matchingCosts(const Instance& instance, const Matching& matching);
// The same read from the rank matrices of the engine's tables (rows and columns 1..tables.n),
// for callers that keep no other copy of the instance.
[[nodiscard]] MatchingCosts matchingCosts(const PreferenceTables& tables, const Matching& matching);
// Every blocking pair, by man and then by woman. stop: see StopToken.
[[nodiscard]] std::vector<BlockingPair> blockingPairs(const Instance& instance, const Matching& matching, StopToken stop = {});
[[nodiscard]] bool isStable(const Instance& instance, const Matching& matching, StopToken stop = {});

} // namespace stablematch
