#pragma once

#include "experiment/confidence.h"
#include "experiment/dynamics_summary.h"
#include "experiment/preference_model.h"
#include "experiment/trial.h"

#include <cstddef>
#include <iosfwd>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace stablematch {

// What the instances of one model and size had in common.
struct SizeSummary {
    PreferenceModel model;
    int n = 0;
    std::size_t trials = 0;
    double meanSwaps = 0;
    double medianSwaps = 0;
    double p95Swaps = 0;                    // nearest rank
    double shareLimit = 0;                  // stopped by the swap limit
    double shareCycles = 0;                 // swaps seen to repeat before the limit
    std::optional<double> medianCycleStart; // over the cycling instances; none when none cycled
    std::optional<double> medianCyclePeriod;
    double shareUnstable = 0; // ended with at least one blocking pair
    double meanBlockingPairs = 0;
    double shareSameAsGaleShapley = 0;
    double meanGaleShapley = 0;            // accepted proposals
    double meanGaleShapleyProposals = 0;   // proposals in all
    double meanSwapEgalitarian = 0;        // egalitarian cost of the swap method's final matching
    double meanGaleShapleyEgalitarian = 0; // of Gale–Shapley's
    // With --lattice: the mean count of stable matchings and the optimum's egalitarian cost.
    // Where any count stopped at the cap, the mean is only a lower bound.
    std::optional<double> meanStableMatchings;
    std::size_t latticeTrials = 0;         // instances whose stable matchings were counted
    std::size_t cappedStableMatchings = 0; // of those, the ones whose count stopped at the cap
    std::optional<double> meanOptimumEgalitarian;
    double meanMilliseconds = 0;           // processor time per instance on its thread
    std::vector<DynamicsSummary> dynamics; // with --dynamics, in its order

    // The same figures with their 95% intervals: means by the normal approximation, the
    // median by bootstrap, shares by Wilson's interval (confidence.h). value repeats the
    // figure above.
    struct Intervals {
        Estimate meanSwaps;
        Estimate medianSwaps;
        Estimate shareLimit;
        Estimate shareCycles;
        Estimate shareUnstable;
        Estimate meanBlockingPairs;
        Estimate shareSameAsGaleShapley;
        Estimate meanGaleShapley;
        Estimate meanGaleShapleyProposals;
        Estimate meanSwapEgalitarian;
        Estimate meanGaleShapleyEgalitarian;
        std::optional<Estimate> meanStableMatchings; // a lower bound's interval where any count was capped
        std::optional<Estimate> meanOptimumEgalitarian;
    } intervals;
};

// n·H(n), H the harmonic number: for uniform preferences the expected number of
// Gale–Shapley's proposals is at most this and equal to it asymptotically.
[[nodiscard]] double proposalsBound(int n);
// n ln n / e: the asymptotic form of the expected count of stable matchings of uniform
// instances (Pittel); at small n the exact expectation (expected_stable_matchings.h) is
// well below it.
[[nodiscard]] double stableMatchingsGrowth(int n);

// Whether the theory above describes these instances: the uniform model only.
[[nodiscard]] bool hasUniformTheory(const SizeSummary& summary);

// The mean count of stable matchings as the summary prints it: "12.5", "-" without
// --lattice, and where counts stopped at the cap "≥ 91242.7, 2 of 3 capped".
[[nodiscard]] std::string stableMatchingsText(const SizeSummary& summary);

// "[0.0, 2643.3]": an interval as the summary prints it, each end times scale with
// printf's format.
[[nodiscard]] std::string intervalText(const Estimate& estimate, double scale, const char* format);

// The running figures of an experiment: what the summary needs and nothing more, so that an
// experiment of any length keeps the same memory. Counts whose median is wanted are kept as
// histograms (one entry per distinct value), which give the exact median and percentile.
class ExperimentStatistics {
public:
    // maxSwaps: the experiment's swap limit, which no swap count passes (intervals stop there).
    explicit ExperimentStatistics(int maxSwaps = std::numeric_limits<int>::max()) : m_maxSwaps(maxSwaps) {}

    void add(const TrialResult& result);
    // One summary per model and size, in the order they first appeared.
    [[nodiscard]] std::vector<SizeSummary> summaries() const;

private:
    struct SizeFigures {
        PreferenceModel model;
        int n = 0;
        std::size_t trials = 0;
        double swaps = 0;
        double limitReached = 0;
        double cycles = 0;
        double unstable = 0;
        double blockingPairs = 0;
        double sameAsGaleShapley = 0;
        double galeShapley = 0;
        double proposals = 0;
        double swapEgalitarian = 0;
        double galeShapleyEgalitarian = 0;
        std::size_t latticeTrials = 0;
        std::size_t cappedStableMatchings = 0;
        double stableMatchings = 0;
        double optimumEgalitarian = 0;
        double seconds = 0;
        // Sums of squares, for the standard deviations of the means.
        double swapsSquared = 0;
        double blockingPairsSquared = 0;
        double galeShapleySquared = 0;
        double proposalsSquared = 0;
        double swapEgalitarianSquared = 0;
        double galeShapleyEgalitarianSquared = 0;
        double stableMatchingsSquared = 0;
        double optimumEgalitarianSquared = 0;
        std::map<int, std::size_t> swapCounts;
        std::map<int, std::size_t> cycleStarts;
        std::map<int, std::size_t> cyclePeriods;
        std::vector<DynamicsFigures> dynamics;
    };

    int m_maxSwaps;
    std::vector<SizeFigures> m_sizes;
};

// The summaries as two aligned tables (the swap counts and endings; cycles, proposals and
// costs), each with a header line, and a legend; with --dynamics a third, a line per
// dynamics and size (printDynamicsSummary). A model column is shown when more than one
// model was run.
void printSummary(std::ostream& out, const std::vector<SizeSummary>& summaries);

// A table of the main figures with their 95% intervals, "[low, high]" under each, for the
// summary's end.
void printIntervals(std::ostream& out, const std::vector<SizeSummary>& summaries);

} // namespace stablematch
