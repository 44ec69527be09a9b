#pragma once

#include "datafile/instance_names.h"
#include "engine/gale_shapley.h"
#include "engine/instance.h"

#include <cstddef>
#include <string>
#include <vector>

namespace stablematch {

// Which side makes the proposals. The men proposing is the run's Gale–Shapley; the women
// proposing is the same engine on the instance with the two sides exchanged.
enum class ProposingSide { Men, Women };

// Every proposal of one Gale–Shapley run, in order, as the engine's observer saw them. The
// proposals are in the proposing side's terms: with the women proposing, Proposal::man is a
// woman and Proposal::woman a man.
struct GaleShapleyReplay {
    ProposingSide side = ProposingSide::Men;
    int n = 0;
    std::vector<Proposal> proposals;
    Matching final;            // the woman of each man when the run ended
    int acceptedProposals = 0; // what the engine returned; with the men proposing, the run's count
};

// Runs the engine's Gale–Shapley on the instance with the given side proposing, recording
// each proposal. Expects a valid instance with n >= 1.
[[nodiscard]] GaleShapleyReplay recordGaleShapley(const Instance& instance, ProposingSide side);

// The engagements after the first `made` proposals (0 to proposals.size()): the woman of each
// man, man 1 first, or 0 for a man not engaged.
[[nodiscard]] Matching engagementsAfter(const GaleShapleyReplay& replay, std::size_t made);

// The proposals accepted among the first `made`.
[[nodiscard]] int acceptedAfter(const GaleShapleyReplay& replay, std::size_t made);

// A person as the Gale–Shapley sentences name them: the name names gives them, or "man 3" /
// "woman 3" for someone without one.
[[nodiscard]] std::string personLabel(const PeopleNames& names, bool woman, int person);

// People in a sentence, by personLabel, joined by commas: "Adam, man 2, Carl"; past eight of
// them the first six and "and 5 more"; "nobody" for none.
[[nodiscard]] std::string peopleText(const std::vector<int>& people, const PeopleNames& names, bool women);

// One proposal in words: "man 3 proposes to woman 2 (his 1st choice); she holds man 1 and
// prefers man 3 (rank 1 < 2)", with "she is free" or "rejects him" as it went; each person
// by name where names has one (see personLabel).
[[nodiscard]] std::string proposalText(const Proposal& proposal, ProposingSide side, const PeopleNames& names = {});

// The instance in the proposing side's terms: its male matrix the proposers' ranks.
[[nodiscard]] Instance proposingInstance(const Instance& instance, ProposingSide side);

// Each person's list in order, first choice first: the receivers of each proposer (receivers
// false) or the proposers of each receiver (receivers true), [person - 1][place - 1].
[[nodiscard]] std::vector<std::vector<int>> preferenceLists(const Instance& proposing, bool receivers);

// 1st, 2nd, 3rd, 4th, ..., 11th, 12th, 13th, ..., 21st.
[[nodiscard]] std::string ordinal(int number);

} // namespace stablematch
