#include "window_model/gale_shapley_replay.h"

#include "engine/instance.h"
#include "window_model/wording.h"

#include <algorithm>

namespace stablematch {

namespace {

class Recorder final : public ProposalObserver {
public:
    explicit Recorder(std::vector<Proposal>& proposals) : m_proposals(proposals) {}
    void proposed(const Proposal& proposal) override { m_proposals.push_back(proposal); }

private:
    std::vector<Proposal>& m_proposals;
};

} // namespace

GaleShapleyReplay recordGaleShapley(const Instance& instance, ProposingSide side)
{
    GaleShapleyReplay replay;
    replay.side = side;
    replay.n = instance.n;
    auto tables = tablesFor(side == ProposingSide::Men ? instance : transposed(instance));
    Recorder recorder(replay.proposals);
    replay.acceptedProposals = runGaleShapleyObserved(*tables, recorder).accepted;
    const Matching proposersPartners = currentMatching(*tables);
    replay.final = side == ProposingSide::Men ? proposersPartners : inverseOf(proposersPartners);
    return replay;
}

Matching engagementsAfter(const GaleShapleyReplay& replay, std::size_t made)
{
    // holder[receiver - 1]: the proposer the receiver holds, 0 while free.
    std::vector<int> holder(static_cast<std::size_t>(replay.n), 0);
    const std::size_t end = std::min(made, replay.proposals.size());
    for (std::size_t i = 0; i < end; ++i) {
        const Proposal& proposal = replay.proposals[i];
        if (proposal.accepted)
            holder[static_cast<std::size_t>(proposal.woman - 1)] = proposal.man;
    }
    Matching womanOfMan(static_cast<std::size_t>(replay.n), 0);
    for (int receiver = 1; receiver <= replay.n; ++receiver) {
        const int proposer = holder[static_cast<std::size_t>(receiver - 1)];
        if (proposer == 0)
            continue;
        if (replay.side == ProposingSide::Men)
            womanOfMan[static_cast<std::size_t>(proposer - 1)] = receiver;
        else
            womanOfMan[static_cast<std::size_t>(receiver - 1)] = proposer;
    }
    return womanOfMan;
}

int acceptedAfter(const GaleShapleyReplay& replay, std::size_t made)
{
    const std::size_t end = std::min(made, replay.proposals.size());
    return static_cast<int>(std::count_if(replay.proposals.begin(), replay.proposals.begin() + static_cast<std::ptrdiff_t>(end),
                                          [](const Proposal& proposal) { return proposal.accepted; }));
}

Instance proposingInstance(const Instance& instance, ProposingSide side)
{
    return side == ProposingSide::Men ? instance : transposed(instance);
}

std::vector<std::vector<int>> preferenceLists(const Instance& proposing, bool receivers)
{
    const auto n = static_cast<std::size_t>(proposing.n);
    std::vector<std::vector<int>> lists(n, std::vector<int>(n, 0));
    for (int person = 1; person <= proposing.n; ++person)
        for (int other = 1; other <= proposing.n; ++other) {
            const int rank = receivers ? proposing.femaleRank(person, other) : proposing.maleRank(person, other);
            lists[static_cast<std::size_t>(person - 1)][static_cast<std::size_t>(rank - 1)] = other;
        }
    return lists;
}

std::string ordinal(int number)
{
    const int lastTwo = number % 100;
    std::string pattern = wording("GaleShapleyReplay", "%1th");
    if (lastTwo < 11 || lastTwo > 13) {
        switch (number % 10) {
        case 1:
            pattern = wording("GaleShapleyReplay", "%1st");
            break;
        case 2:
            pattern = wording("GaleShapleyReplay", "%1nd");
            break;
        case 3:
            pattern = wording("GaleShapleyReplay", "%1rd");
            break;
        default:
            break;
        }
    }
    return fill(pattern, {std::to_string(number)});
}

std::string personLabel(const PeopleNames& names, bool woman, int person)
{
    const std::vector<std::string>& side = woman ? names.women : names.men;
    const auto at = static_cast<std::size_t>(person - 1);
    if (person >= 1 && at < side.size() && !side[at].empty())
        return side[at];
    return fill(woman ? wording("GaleShapleyReplay", "woman %1") : wording("GaleShapleyReplay", "man %1"),
                {std::to_string(person)});
}

std::string peopleText(const std::vector<int>& people, const PeopleNames& names, bool women)
{
    if (people.empty())
        return wording("GaleShapleyReplay", "nobody");
    // A whole round of a large instance would fill the page: a few names say who.
    const std::size_t shown = people.size() > 8 ? 6 : people.size();
    std::string text;
    for (std::size_t i = 0; i < shown; ++i) {
        if (!text.empty())
            text += ", ";
        text += personLabel(names, women, people[i]);
    }
    if (shown < people.size())
        text = fill(wording("GaleShapleyReplay", "%1 and %2 more"), {text, std::to_string(people.size() - shown)});
    return text;
}

std::string proposalText(const Proposal& proposal, ProposingSide side, const PeopleNames& names)
{
    // The arguments: who proposes, to whom, which choice that is, whom the other holds, and the
    // ranks the other gives the one proposing and the one held. Each person is already in
    // words ("man 3" or a name), so that a name needs no pattern of its own.
    const bool men = side == ProposingSide::Men;
    std::string pattern;
    if (proposal.holder == 0)
        pattern = men ? wording("GaleShapleyReplay", "%1 proposes to %2 (his %3 choice); she is free and accepts")
                      : wording("GaleShapleyReplay", "%1 proposes to %2 (her %3 choice); he is free and accepts");
    else if (proposal.accepted)
        pattern = men ? wording("GaleShapleyReplay", "%1 proposes to %2 (his %3 choice); she holds %4 and "
                                                     "prefers %1 (rank %5 < %6): %4 is free again")
                      : wording("GaleShapleyReplay", "%1 proposes to %2 (her %3 choice); he holds %4 and "
                                                     "prefers %1 (rank %5 < %6): %4 is free again");
    else
        pattern = men ? wording("GaleShapleyReplay", "%1 proposes to %2 (his %3 choice); she holds %4 and "
                                                     "rejects him (rank %5 > %6)")
                      : wording("GaleShapleyReplay", "%1 proposes to %2 (her %3 choice); he holds %4 and "
                                                     "rejects her (rank %5 > %6)");
    return fill(pattern, {personLabel(names, !men, proposal.man), personLabel(names, men, proposal.woman),
                          ordinal(proposal.choice), personLabel(names, !men, proposal.holder), std::to_string(proposal.rankOfMan),
                          std::to_string(proposal.rankOfHolder)});
}

} // namespace stablematch
