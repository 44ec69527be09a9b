#pragma once

#include "datafile/instance_names.h"
#include "engine/gale_shapley.h"
#include "engine/instance.h"
#include "window_model/gale_shapley_replay.h"

#include <string>
#include <vector>

namespace stablematch {

// One round of Gale–Shapley as it is taught: every free proposer proposes to the next one on
// his list, then every receiver keeps the best offer she has (counting the one she held) and
// rejects the others. In the proposing side's terms, as GaleShapleyReplay's proposals are.
struct GaleShapleyRound {
    // This round's proposals, proposer 1 first. holder is whom the receiver held before the
    // round, accepted whether she kept this proposer at the round's end.
    std::vector<Proposal> proposals;
    // The proposers rejected in this round, in increasing order: turned down, or left by the
    // receiver they held for a better offer.
    std::vector<int> rejected;
    // After the round, [proposer - 1]: how far down his list he has proposed (1 for his first
    // choice only), and the receiver he is engaged to, 0 while free.
    std::vector<int> proposedCount;
    std::vector<int> partner;
};

struct GaleShapleyRounds {
    ProposingSide side = ProposingSide::Men;
    int n = 0;
    std::vector<GaleShapleyRound> rounds;
};

// The rounds of Gale–Shapley on the instance with the given side proposing, until nobody is
// free. They end on the same proposer-optimal matching as the one-at-a-time run, by other
// proposals in another order. Expects a valid instance with n >= 1.
[[nodiscard]] GaleShapleyRounds galeShapleyRounds(const Instance& instance, ProposingSide side);

// The free proposers after a round, in increasing order.
[[nodiscard]] std::vector<int> freeAfter(const GaleShapleyRound& round);

// A round in words: "Round 2 of 3: proposing: man 1, man 3; rejected: man 3; still free:
// man 3", each list as peopleText writes it.
[[nodiscard]] std::string roundText(const GaleShapleyRounds& rounds, std::size_t round, const PeopleNames& names = {});

} // namespace stablematch
