#pragma once

#include "engine/instance.h"
#include "engine/preference_tables.h"
#include "engine/stop_token.h"

namespace stablematch {

// Gale–Shapley with men proposing, the men entering one at a time in index order; each
// entering man's chain of proposals and rejections is followed to its end before the next
// man enters. Rebuilds maleWork (the men's lists with their proposal pointers in column
// n + 1) and femaleList (the women's lists with the sentinel n + 1), and leaves the woman
// of each man in pairTable rows 1 and 2. Returns the number of accepted proposals.
// Expects each row of both matrices to hold each rank 1..n once. stop: see StopToken.
[[nodiscard]] int runGaleShapley(PreferenceTables& tables, StopToken stop = {});

struct GaleShapleyCounts {
    int accepted = 0;  // what runGaleShapley returns
    int proposals = 0; // every proposal made, accepted or not
};

// runGaleShapley, counting the proposals a woman turned down as well.
[[nodiscard]] GaleShapleyCounts runGaleShapleyCounted(PreferenceTables& tables, StopToken stop = {});

// One proposal as Gale–Shapley makes it. Ranks are the woman's (1 is her first choice).
struct Proposal {
    int man = 0;
    int woman = 0;
    int choice = 0;       // her place in his list: 1 for his first choice
    int holder = 0;       // the man she held before it, 0 when she was free
    int rankOfMan = 0;    // the rank she gives the proposing man
    int rankOfHolder = 0; // the rank she gives the man she held, 0 when she was free
    bool accepted = false;
};

// Told of every proposal, in the order they are made, right after the woman's answer.
class ProposalObserver {
public:
    virtual ~ProposalObserver() = default;
    virtual void proposed(const Proposal& proposal) = 0;
};

// runGaleShapleyCounted, telling the observer of each proposal as it is made.
[[nodiscard]] GaleShapleyCounts runGaleShapleyObserved(PreferenceTables& tables, ProposalObserver& observer);

struct GaleShapleyRun {
    Matching matching;
    int acceptedProposals = 0;
    int proposals = 0; // every proposal made, accepted or not
};

// Gale–Shapley on the instance, with men proposing, reading the instance's ranks and
// windows of 64 ranks of the men's lists: no n × n table beside the instance. stop: see
// StopToken.
[[nodiscard]] GaleShapleyRun galeShapleyOn(const Instance& instance, StopToken stop = {});

} // namespace stablematch
