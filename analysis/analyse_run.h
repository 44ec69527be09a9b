#pragma once

#include "analysis/analyse_settings.h"
#include "analysis/dynamics.h"
#include "analysis/instance_analysis.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace stablematch {

struct AnalyseResult {
    InstanceAnalysis analysis;
    std::vector<DynamicsOutcome> dynamics; // in the order asked for; an interrupted one is the last

    // Whether a stop request ended a part of the analysis or a dynamics, and how a report
    // names that part ("the swap method", "the roth-vande-vate dynamics"); empty when none.
    [[nodiscard]] bool interrupted() const;
    [[nodiscard]] std::string interruptedPart() const;
};

// The analysis of a valid instance (see analyseInstance), then each dynamics asked for, from
// the start and in the order asked for, placed among its stable matchings; settings pass
// check() and checkFor(instance.n). A stop request ends the part or the dynamics in progress,
// and those after it are not started.
[[nodiscard]] AnalyseResult analyseWithDynamics(const Instance& instance, const AnalyseSettings& settings);

// What `analyse --json` prints: analysisJson, with "dynamics" (dynamicsJson) when any ran;
// "interrupted" is "dynamics" when a stop request ended one.
[[nodiscard]] nlohmann::json analyseJson(const AnalyseResult& result);

} // namespace stablematch
