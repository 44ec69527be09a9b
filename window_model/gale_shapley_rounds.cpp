#include "window_model/gale_shapley_rounds.h"

#include "window_model/wording.h"

#include <algorithm>

namespace stablematch {

GaleShapleyRounds galeShapleyRounds(const Instance& instance, ProposingSide side)
{
    // The proposers' ranks are the instance's male matrix, the receivers' its female one.
    const Instance proposing = proposingInstance(instance, side);
    const std::vector<std::vector<int>> lists = preferenceLists(proposing, false);
    const auto n = static_cast<std::size_t>(instance.n);
    GaleShapleyRounds result;
    result.side = side;
    result.n = instance.n;
    std::vector<int> proposedCount(n, 0);
    std::vector<int> partner(n, 0);
    std::vector<int> holder(n, 0); // [receiver - 1]: the proposer she holds, 0 while free
    while (std::ranges::find(partner, 0) != partner.end()) {
        GaleShapleyRound round;
        // Everyone free proposes first; the answers come after, so that a receiver compares
        // all of this round's offers at once.
        for (int proposer = 1; proposer <= instance.n; ++proposer) {
            const auto p = static_cast<std::size_t>(proposer - 1);
            if (partner[p] != 0)
                continue;
            const int receiver = lists[p][static_cast<std::size_t>(proposedCount[p])];
            ++proposedCount[p];
            const int held = holder[static_cast<std::size_t>(receiver - 1)];
            round.proposals.push_back({proposer, receiver, proposedCount[p], held, proposing.femaleRank(receiver, proposer),
                                       held == 0 ? 0 : proposing.femaleRank(receiver, held), false});
        }
        for (Proposal& proposal : round.proposals) {
            const auto r = static_cast<std::size_t>(proposal.woman - 1);
            const int best = holder[r];
            if (best == 0 || proposing.femaleRank(proposal.woman, proposal.man) < proposing.femaleRank(proposal.woman, best))
                holder[r] = proposal.man;
        }
        for (Proposal& proposal : round.proposals) {
            const auto r = static_cast<std::size_t>(proposal.woman - 1);
            proposal.accepted = holder[r] == proposal.man;
            if (proposal.accepted) {
                partner[static_cast<std::size_t>(proposal.man - 1)] = proposal.woman;
                if (proposal.holder != 0 && partner[static_cast<std::size_t>(proposal.holder - 1)] == proposal.woman) {
                    partner[static_cast<std::size_t>(proposal.holder - 1)] = 0;
                    round.rejected.push_back(proposal.holder);
                }
            } else {
                round.rejected.push_back(proposal.man);
            }
        }
        std::ranges::sort(round.rejected);
        round.proposedCount = proposedCount;
        round.partner = partner;
        result.rounds.push_back(std::move(round));
    }
    return result;
}

std::vector<int> freeAfter(const GaleShapleyRound& round)
{
    std::vector<int> free;
    for (std::size_t p = 0; p < round.partner.size(); ++p)
        if (round.partner[p] == 0)
            free.push_back(static_cast<int>(p) + 1);
    return free;
}

std::string roundText(const GaleShapleyRounds& rounds, std::size_t round, const PeopleNames& names)
{
    const GaleShapleyRound& shown = rounds.rounds.at(round);
    const bool women = rounds.side == ProposingSide::Women;
    std::vector<int> proposing;
    for (const Proposal& proposal : shown.proposals)
        proposing.push_back(proposal.man);
    return fill(wording("GaleShapleyRounds", "Round %1 of %2: proposing: %3; rejected: %4; still free: %5"),
                {std::to_string(round + 1), std::to_string(rounds.rounds.size()), peopleText(proposing, names, women),
                 peopleText(shown.rejected, names, women), peopleText(freeAfter(shown), names, women)});
}

} // namespace stablematch
