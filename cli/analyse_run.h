#pragma once

#include "analysis/dynamics.h"
#include "analysis/instance_analysis.h"
#include "cli/option_values.h"
#include "experiment/experiment.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace stablematch {

// What `analyse` asks of one instance, with its defaults; the console command and the
// Python module fill it from their options and share everything after.
struct AnalyseSettings {
    int maxSwaps = DefaultMaxSwaps;
    std::size_t cap = AnalysisOptions{}.maxStableMatchings;
    int cycleSearch = DefaultCycleSearch; // how far past the limit the swap method's cycle is looked for
    std::vector<DynamicsKind> dynamics;
    long long maxSteps = DefaultMaxSteps;
    std::uint64_t dynamicsSeed = 1;
    DynamicsOrderChoice order;                           // --order
    DynamicsStartKind start = DynamicsStartKind::Greedy; // --start
    Matching startMatching;                              // with DynamicsStartKind::Given
    StopToken stop{};                                    // ends the part in progress; the parts after it are not started
};

// Whether the dynamics' order and start fit an instance of size n (checkDynamicsOrder,
// checkMatching), before anything is run.
[[nodiscard]] Expected<void> checkDynamicsSettings(const AnalyseSettings& settings, int n);

struct AnalyseResult {
    InstanceAnalysis analysis;
    std::vector<DynamicsOutcome> dynamics; // in the order asked for; an interrupted one is the last

    // Whether a stop request ended a part of the analysis or a dynamics, and how a report
    // names that part ("the swap method", "the roth-vande-vate dynamics"); empty when none.
    [[nodiscard]] bool interrupted() const;
    [[nodiscard]] std::string interruptedPart() const;
};

// The analysis of a valid instance (see analyseInstance), then each dynamics asked for,
// placed among its stable matchings. A stop request ends the part or the dynamics in
// progress, and those after it are not started.
[[nodiscard]] AnalyseResult analyseWithDynamics(const Instance& instance, const AnalyseSettings& settings);

// What `analyse --json` prints: analysisJson, with "dynamics" (dynamicsJson) when any ran;
// "interrupted" is "dynamics" when a stop request ended one.
[[nodiscard]] nlohmann::json analyseJson(const AnalyseResult& result);

} // namespace stablematch
