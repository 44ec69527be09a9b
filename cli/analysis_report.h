#pragma once

#include "analysis/instance_analysis.h"

#include <iosfwd>

namespace stablematch {

// A short report for people: the counts, the swap method's cycle and final matching, and a
// table of the costs of each method's matching and of the stable optima. Of an interrupted
// analysis, the parts it has (see InstanceAnalysis::interrupted). The same for machines is
// analysisJson (analysis/analysis_json.h).
void printAnalysisReport(std::ostream& out, const InstanceAnalysis& analysis);

} // namespace stablematch
