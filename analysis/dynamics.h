#pragma once

#include "analysis/matching_costs.h"
#include "analysis/settings.h"
#include "engine/instance.h"
#include "engine/problem.h"
#include "engine/setting.h"
#include "engine/stop_token.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stablematch {

// Ways of resolving blocking pairs one at a time that the literature studies beside the
// swap method. Each starts from the swap method's own first matching (the greedy one) unless
// told otherwise, and makes one move a step.
enum class DynamicsKind {
    // A blocking pair drawn uniformly marries; their former partners marry each other (a
    // "b-interchange": the swap method's move, in random order).
    RandomSwap,
    // A blocking pair drawn uniformly marries; their former partners become single (Roth and
    // Vande Vate's random paths). Matchings may be partial: a single person and someone who
    // prefers them to their partner (or who is single too) block as well. Reaches a stable
    // matching with probability 1.
    RothVandeVate,
    // A man drawn uniformly among those in a blocking pair marries the woman he likes best
    // among those who would take him; their former partners become single.
    BestResponse,
};

// "random-swap", "roth-vande-vate", "best-response": the names --dynamics takes.
[[nodiscard]] std::string dynamicsName(DynamicsKind kind);
// The same name as a string literal (what a Progress names its part with).
[[nodiscard]] const char* dynamicsLabel(DynamicsKind kind);

// A comma-separated list of names ("random-swap,best-response"), each at most once. The
// problem names the unknown value and lists the known ones.
[[nodiscard]] Expected<std::vector<DynamicsKind>> readDynamicsList(std::string_view text);

// How the next blocking pair (for best response: the next man) is picked among all of them.
// The deterministic orders (all but Random) make the next matching depend on the matching
// (and the place in the sequence) alone, so a state met twice means the dynamics repeat from
// there for ever: the cycle is found exactly.
enum class DynamicsOrder {
    Random, // uniformly, from the seed
    First,  // the first in order of man and then woman (--order lowest)
    // DynamicsOptions::pairs in turn, over and over (random-swap and roth-vande-vate only);
    // a cycle is then one of the matching and the place in the sequence together, a whole
    // number of rounds of the pairs;
    // a pair that does not block when its turn comes ends the run (DynamicsStop::NotBlocking).
    Given,
};

// A man and a woman, each from 1 to n.
using Couple = std::array<int, 2>;

// "random", "lowest", or the pairs as --order takes them ("2:1,3:1").
[[nodiscard]] std::string orderText(DynamicsOrder order, const std::vector<Couple>& pairs);

// DynamicsOrderSetting (analysis/settings.h): "random", "lowest", or a sequence of pairs
// MAN:WOMAN separated by commas ("2:1,3:1", the men and women from 1 to n), which must not be
// empty. Messages name the setting as spelling spells it ("--order", "order").
struct DynamicsOrderChoice {
    DynamicsOrder order = DynamicsOrder::Random;
    std::vector<Couple> pairs; // with Given
};
[[nodiscard]] Expected<DynamicsOrderChoice> readDynamicsOrder(std::string_view text, Spelling spelling = optionName);
// Whether the choice fits an instance of size n and the kinds asked for: the pairs' people
// exist, and best-response, which picks the woman itself, is not given pairs.
[[nodiscard]] Expected<void> checkDynamicsOrder(const DynamicsOrderChoice& choice, int n, const std::vector<DynamicsKind>& kinds,
                                                Spelling spelling = optionName);

// Where the dynamics start (DynamicsStartSetting): the greedy matching the swap method starts
// from, the men- or the women-optimal stable matching, or a matching given (read from a file).
enum class DynamicsStartKind { Greedy, MenOptimal, WomenOptimal, Given };
// "greedy", "men-optimal", "women-optimal"; Given when the text is none of them (a file name).
[[nodiscard]] DynamicsStartKind dynamicsStartKind(std::string_view text);
[[nodiscard]] std::string startName(DynamicsStartKind kind); // "greedy", ..., "given"

// Whether matching (the woman of each man, 0 for single) is one for an instance of size n:
// n entries from 0 to n, no woman twice. The message names the first fault.
[[nodiscard]] Expected<void> checkMatching(const Matching& matching, int n);

struct DynamicsOptions {
    std::uint64_t seed = 0;
    long long maxSteps = DefaultMaxSteps; // steps (moves) at most; 0 or below: none
    DynamicsOrder order = DynamicsOrder::Random;
    std::vector<Couple> pairs; // with DynamicsOrder::Given: at least one, people from 1 to n
    // The matching to start from (the woman of each man, 0 for single); without it the
    // greedy matching the swap method starts from.
    std::optional<Matching> start;
    // Looked at before every move and once per man while the blocking pairs are first found.
    StopToken stop{};
};

enum class DynamicsStop {
    Stable,  // no blocking pair is left
    Limit,   // maxSteps moves were made and the matching is not stable
    Cycle,   // (deterministic orders only) a matching came back: the dynamics never end
    Stopped, // a stop request came first (DynamicsOptions::stop)
    // (DynamicsOrder::Given only) the pair whose turn came does not block the matching
    // reached: DynamicsResult::notBlocking.
    NotBlocking,
};

// "stable", "limit", "cycle", "interrupted", "not blocking": as the JSON and the CSV say it.
[[nodiscard]] std::string stopName(DynamicsStop stop);

struct DynamicsResult {
    DynamicsKind kind = DynamicsKind::RandomSwap;
    // The woman of each man at the end, 0 for a single man; with DynamicsStop::Stopped the
    // matching reached, empty when the stop came before the first move could be made.
    Matching matching;
    long long steps = 0; // moves made
    bool stable = false; // no blocking pair in matching (which is then perfect)
    DynamicsStop stoppedBy = DynamicsStop::Limit;
    int blockingPairs = 0; // in the final matching, single people's included
    int singles = 0;       // single men in the final matching
    // With DynamicsStop::Cycle: the first step whose matching comes back, and how many steps
    // later it does.
    long long cycleStart = 0;
    long long cyclePeriod = 0;
    // With DynamicsStop::NotBlocking: the pair whose turn came, for step steps + 1.
    Couple notBlocking{0, 0};
};

// Runs one dynamics on a valid instance (each row of both matrices holds each rank 1..n once,
// n >= 1), with options whose start passes checkMatching and whose pairs checkDynamicsOrder. The same instance, kind and options give the same result, unless a stop request
// ends it (DynamicsStop::Stopped: steps, matching, blockingPairs and singles say where).
[[nodiscard]] DynamicsResult runDynamics(const Instance& instance, DynamicsKind kind, const DynamicsOptions& options);

// Where a stable matching stands among the stable matchings of its instance.
enum class StablePlace {
    Only,         // the one stable matching: men- and women-optimal at once
    MenOptimal,   // the men-optimal one (and not the women-optimal one)
    WomenOptimal, // the women-optimal one (and not the men-optimal one)
    Other,        // a stable matching between the two
    NotStable,
};

// "only", "men-optimal", "women-optimal", "other", "not stable".
[[nodiscard]] std::string placeName(StablePlace place);

// Compares matching with the instance's men- and women-optimal stable matchings; stable
// tells whether it is stable at all.
[[nodiscard]] StablePlace stablePlace(const Matching& matching, bool stable, const Matching& menOptimal,
                                      const Matching& womenOptimal);

// A dynamics' run with what a report says of it.
struct DynamicsOutcome {
    DynamicsResult run;
    StablePlace place = StablePlace::NotStable;
    std::optional<MatchingCosts> costs; // when the final matching is perfect (and not empty)
};

// runDynamics, and where its final matching stands, given the instance's men- and
// women-optimal stable matchings.
[[nodiscard]] DynamicsOutcome dynamicsOutcome(const Instance& instance, DynamicsKind kind, const DynamicsOptions& options,
                                              const Matching& menOptimal, const Matching& womenOptimal);

} // namespace stablematch
