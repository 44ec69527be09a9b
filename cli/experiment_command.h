#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace stablematch {

// `stablematch-cli experiment`: many random instances through both methods, summarised per
// size, optionally written as CSV and plotted. args excludes the word "experiment". Progress
// goes to err: a bar redrawn in place when err is a terminal, a plain line every few seconds
// otherwise. Ctrl+C stops after the instances in progress and still reports what was done.
// Returns 0 on success, 1 when an output file cannot be written, 2 for a bad command line,
// 130 when stopped by Ctrl+C.
int runExperimentCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                         bool errIsTerminal);

} // namespace stablematch
