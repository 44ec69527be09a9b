#pragma once

#include "engine/instance.h"
#include "window_model/gale_shapley_replay.h"
#include "window_model/gale_shapley_rounds.h"

#include <cstddef>
#include <vector>

namespace stablematch {

// What the preference lists show at one step of a Gale–Shapley replay, as a teacher keeps
// them on the blackboard: how far down his list each proposer has gone, whom each holds, and
// who proposed in the step shown. Every proposer goes down his list in order, so a proposer's
// entries before that point are the proposals he made, and only his partner among them still
// stands. In the proposing side's terms.
struct ProposalBoard {
    ProposingSide side = ProposingSide::Men;
    int n = 0;
    std::vector<int> proposedCount; // [proposer - 1]: how many of his list he has proposed to
    std::vector<int> partner;       // [proposer - 1]: the receiver he is engaged to, 0 while free
    std::vector<int> justProposed;  // the proposers of the step shown, in increasing order
};

// The board after the first `made` proposals of the one-at-a-time replay (0 to its size).
[[nodiscard]] ProposalBoard boardAfter(const GaleShapleyReplay& replay, std::size_t made);
// The board after `done` rounds (0: before the first).
[[nodiscard]] ProposalBoard boardAfterRounds(const GaleShapleyRounds& rounds, std::size_t done);

// How one entry of a list is marked: not proposed yet, proposed and struck through (rejected
// or left), or the engagement that holds.
enum class ListMark { Open, Struck, Held };

// The mark of the pair of proposer and receiver (from 1), the same in his list and in hers:
// struck once he has proposed to her and they are not engaged. proposing is the instance in
// the proposing side's terms (proposingInstance).
[[nodiscard]] ListMark entryMark(const ProposalBoard& board, const Instance& proposing, int proposer, int receiver);

// The free proposers, in increasing order.
[[nodiscard]] std::vector<int> freeProposers(const ProposalBoard& board);

} // namespace stablematch
