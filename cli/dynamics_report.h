#pragma once

#include "analysis/dynamics.h"

#include <iosfwd>
#include <vector>

namespace stablematch {

// Lines for people after the analysis report, one dynamics a paragraph: steps, how it
// stopped, where its final matching stands and its costs. The same for machines is
// dynamicsJson (analysis/analysis_json.h).
void printDynamicsReport(std::ostream& out, const std::vector<DynamicsOutcome>& outcomes, long long maxSteps);

} // namespace stablematch
