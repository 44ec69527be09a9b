/*
 * Rebuilds the blackboard of a Gale–Shapley replay at a chosen step, either by replaying single
 * proposals or by copying a round's stored state. Both builders fill the same ProposalBoard, whose
 * vectors are indexed by proposer - 1, and entryMark and freeProposers read only that board.
 */
#include "window_model/proposal_lists.h"

#include <algorithm>

namespace stablematch {

namespace {

std::size_t at(int person) { return static_cast<std::size_t>(person - 1); }

} // namespace

ProposalBoard boardAfter(const GaleShapleyReplay& replay, std::size_t made)
{
    ProposalBoard board;
    board.side = replay.side;
    board.n = replay.n;
    // at(n + 1) is n, one entry per proposer, all starting at 0 (nothing proposed, free).
    board.proposedCount.assign(at(replay.n + 1), 0);
    board.partner.assign(at(replay.n + 1), 0);
    // A count past the recorded proposals is clamped, giving the board after all of them.
    const std::size_t end = std::min(made, replay.proposals.size());
    for (std::size_t i = 0; i < end; ++i) {
        const Proposal& proposal = replay.proposals[i];
        // Each proposal overwrites its man's count, so his last proposal up to end sets it.
        board.proposedCount[at(proposal.man)] = proposal.choice;
        if (proposal.accepted) {
            board.partner[at(proposal.man)] = proposal.woman;
            // Acceptance frees her earlier holder: man 2 taken by woman 3 who held man 5 gives
            // partner[1] = 3 and partner[4] = 0; holder 0 means she was free.
            if (proposal.holder != 0)
                board.partner[at(proposal.holder)] = 0;
        }
    }
    if (end > 0)
        board.justProposed.push_back(replay.proposals[end - 1].man);
    return board;
}

ProposalBoard boardAfterRounds(const GaleShapleyRounds& rounds, std::size_t done)
{
    ProposalBoard board;
    board.side = rounds.side;
    board.n = rounds.n;
    done = std::min(done, rounds.rounds.size());
    if (done == 0) {
        board.proposedCount.assign(at(rounds.n + 1), 0);
        board.partner.assign(at(rounds.n + 1), 0);
        return board;
    }
    // A round stores the whole state after it, so no proposal is replayed.
    const GaleShapleyRound& last = rounds.rounds[done - 1];
    board.proposedCount = last.proposedCount;
    board.partner = last.partner;
    for (const Proposal& proposal : last.proposals)
        board.justProposed.push_back(proposal.man);
    return board;
}

ListMark entryMark(const ProposalBoard& board, const Instance& proposing, int proposer, int receiver)
{
    if (board.partner[at(proposer)] == receiver)
        return ListMark::Held;
    // With proposedCount 3, a rank of 2 is Struck and a rank of 4 Open.
    return proposing.maleRank(proposer, receiver) <= board.proposedCount[at(proposer)] ? ListMark::Struck : ListMark::Open;
}

std::vector<int> freeProposers(const ProposalBoard& board)
{
    std::vector<int> free;
    for (int proposer = 1; proposer <= board.n; ++proposer)
        if (board.partner[at(proposer)] == 0)
            free.push_back(proposer);
    return free;
}

} // namespace stablematch
