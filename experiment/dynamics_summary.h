#pragma once

#include "experiment/confidence.h"
#include "experiment/preference_model.h"
#include "experiment/trial_dynamics.h"

#include <array>
#include <cstddef>
#include <iosfwd>
#include <optional>
#include <vector>

namespace stablematch {

// The places a dynamics' final matching can have, in the order the summary shows them.
inline constexpr std::array<StablePlace, 5> SummaryPlaces{StablePlace::Only, StablePlace::MenOptimal, StablePlace::WomenOptimal,
                                                          StablePlace::Other, StablePlace::NotStable};

// What the runs of one dynamics on the instances of one model and size came to, each with its 95%
// interval.
struct DynamicsSummary {
    DynamicsKind kind = DynamicsKind::RandomSwap;
    std::size_t runs = 0;
    std::size_t stableRuns = 0; // reached a stable matching within the step limit
    Estimate shareStable;       // stableRuns of runs (Wilson)
    // In a deterministic order (--order lowest) a run may cycle, which ends it neither stable nor
    // cut by the limit: deterministic says the runs were watched for cycles, cycledRuns how many
    // were seen (0 in a random order, where none is looked for).
    bool deterministic = false;
    std::size_t cycledRuns = 0;
    // Steps to the stable matching, over the runs that reached one (normal approximation); none
    // when none did. Runs stopped by the limit are left out rather than counted at the limit,
    // which would make the mean a lower bound: shareStable says how many they were.
    std::optional<Estimate> meanSteps;
    // The share of all runs at each of SummaryPlaces (Wilson); NotStable: none reached within the
    // limit (the table's "none": runs cut by the limit and runs that cycled count there).
    std::array<Estimate, SummaryPlaces.size()> places;
};

// The running figures of one dynamics, kept as sums so that memory does not grow.
class DynamicsFigures {
public:
    explicit DynamicsFigures(DynamicsKind kind) : m_kind(kind) {}

    [[nodiscard]] DynamicsKind kind() const { return m_kind; }
    void add(const TrialDynamics& run);
    [[nodiscard]] DynamicsSummary summary() const;

private:
    DynamicsKind m_kind;
    std::size_t m_runs = 0;
    std::size_t m_stable = 0;
    bool m_deterministic = false;
    std::size_t m_cycled = 0;
    double m_steps = 0; // of the stable runs
    double m_stepsSquared = 0;
    std::array<std::size_t, SummaryPlaces.size()> m_places{};
};

// One line of the dynamics table: the model (or empty), n and the summary of one dynamics.
struct DynamicsLine {
    std::string model;
    int n = 0;
    DynamicsSummary summary;
};

// The table of the dynamics with a header and a legend; nothing when there are no lines. A
// column of the runs that cycled is there when any line's runs were in a deterministic order.
void printDynamicsSummary(std::ostream& out, const std::vector<DynamicsLine>& lines);

} // namespace stablematch
