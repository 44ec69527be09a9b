#pragma once

#include "analysis/matching_costs.h"
#include "analysis/settings.h"
#include "analysis/swap_cycle.h"
#include "engine/instance.h"
#include "engine/stop_token.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace stablematch {

struct AnalysisOptions {
    // The enumeration of stable matchings stops after this many; the egalitarian and
    // minimum-regret optima do not depend on it.
    std::size_t maxStableMatchings = DefaultCap;
    // Once requested, the part of the analysis in progress ends where it is and the parts
    // after it are not started (see AnalysisPart).
    StopToken stop{};
    // The swap method's cycle is looked for up to this many swaps (see runSwapMethod).
    int cycleSearch = DefaultCycleSearch;
};

struct CostedMatching {
    Matching matching;
    MatchingCosts costs;
};

struct SwapMethodAnalysis {
    SwapRunResult run; // see runSwapMethod: the cycle is looked for beyond the limit
    MatchingCosts costs;
    std::vector<BlockingPair> blockingPairs;
    bool stable = false;
    // When stable: the rotations eliminated from the men-optimal matching to reach it.
    std::optional<int> rotationsFromMenOptimal;
    // When not stable: the stable matching giving the fewest men another partner, over
    // every stable matching (not only the enumerated ones), and that number of men.
    std::optional<CostedMatching> nearestStable;
    int nearestStableDistance = 0;
};

struct GaleShapleyAnalysis {
    Matching matching;
    int acceptedProposals = 0;
    int proposals = 0; // every proposal made, accepted or not
    MatchingCosts costs;
    bool isMenOptimal = false; // checked without Gale–Shapley: see isMenOptimal
};

struct StableMatchingsAnalysis {
    std::size_t count = 0; // a lower bound when not complete
    bool complete = true;  // false when the cap or the stop request ended the enumeration
    bool stopped = false;  // the stop request ended it
    int rotations = 0;
    CostedMatching menOptimal;
    CostedMatching womenOptimal;
    CostedMatching egalitarian;   // over every stable matching, whatever the count
    CostedMatching minimumRegret; // over every stable matching, whatever the count
    CostedMatching sexEqual;      // over the enumerated matchings: all of them when complete
};

// The parts of an analysis, in the order they are found.
enum class AnalysisPart {
    GaleShapley,  // Gale–Shapley and the check that its matching is the men-optimal one
    StableOptima, // the rotations, the women-optimal, egalitarian and minimum-regret matchings
    Enumeration,  // the count of stable matchings and the sex-equal one among them
    SwapMethod,   // the swap method's run and cycle, and where its final matching stands
};

// "Gale-Shapley", "the stable optima", ...: how a report names the part.
[[nodiscard]] const char* partName(AnalysisPart part);

struct InstanceAnalysis {
    int n = 0;
    int maxSwaps = 0;
    SwapMethodAnalysis swapMethod;
    GaleShapleyAnalysis galeShapley;
    StableMatchingsAnalysis stableMatchings;
    // The part a stop request ended, if one did. The parts before it are complete and those
    // after it hold their defaults. Of the part itself: an interrupted enumeration keeps its
    // count (a lower bound, stableMatchings.stopped) and the sex-equal matching among those
    // counted; an interrupted swap method keeps its run (see runSwapMethod) but not its costs,
    // blocking pairs or nearest stable matching; the others keep nothing.
    std::optional<AnalysisPart> interrupted;
};

// Whether a stop request left that part of the analysis finished, and whether it was at least
// begun (the interrupted part is begun, not finished).
[[nodiscard]] bool partFinished(const InstanceAnalysis& analysis, AnalysisPart part);
[[nodiscard]] bool partBegun(const InstanceAnalysis& analysis, AnalysisPart part);

struct RotationPoset;

// What an instance's stable matchings are, apart from the swap method: Gale–Shapley, the
// stable matchings with their optima, and the rotations between them (shared, read-only).
struct StableAnalysis {
    GaleShapleyAnalysis galeShapley;
    StableMatchingsAnalysis stableMatchings;
    std::shared_ptr<const RotationPoset> poset; // null when interrupted before it was complete
    std::optional<AnalysisPart> interrupted;    // as InstanceAnalysis says
};

// The part of analyseInstance that does not depend on the swap method. Same expectations.
[[nodiscard]] StableAnalysis analyseStable(const Instance& instance, const AnalysisOptions& options = {});

// analyseInstance with the swap method's run taken as it was recorded, so that a front end
// which has just run it does not run it again. lattice must be this instance's, not interrupted.
[[nodiscard]] InstanceAnalysis analyseInstance(const Instance& instance, const StableAnalysis& lattice, SwapRunResult swapRun,
                                               int maxSwaps);

// Everything this program tells about one instance: the swap method (greedy matching, then
// the swap loop with the limit maxSwaps, any int) with its cycle, Gale–Shapley, and the
// stable matchings with their optima, and where each method's final matching stands among
// them. Expects a valid instance (each row of both matrices holds each rank 1..n once) with
// n >= 1 that the engine's tables can hold. The parts are found in the order of AnalysisPart;
// options.stop ends the analysis in the part in progress (InstanceAnalysis::interrupted).
[[nodiscard]] InstanceAnalysis analyseInstance(const Instance& instance, int maxSwaps, const AnalysisOptions& options = {});

} // namespace stablematch
