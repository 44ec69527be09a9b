#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace stablematch {

class ExperimentPlotter;

// `stablematch-cli experiment`: many random instances through both methods, summarised per
// model and size, optionally written as CSV (or going on from an interrupted one with
// --resume) and plotted (plotter may be null: then --plot is refused); `experiment merge`
// goes to runMergeCommand. args excludes the word "experiment". Sizes whose instances would
// not fit in the memory available (see checkExperimentMemory) and output files that cannot be
// written are refused before any instance runs. Progress goes to err: a bar redrawn in place
// when err is a terminal, a plain line every few seconds otherwise. The files are finished
// before the summary is printed, so a reader of out that goes away never costs them; when
// memory runs out for every thread, the CSV keeps the finished rows as after a stop. Returns
// 0 on success (also when a signal comes after every instance is finished), 1 when a file
// cannot be written or memory runs out, 2 for a bad command line, and 128 plus the signal's
// number when Ctrl+C, SIGTERM or SIGHUP stopped it.
int runExperimentCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool errIsTerminal,
                         const ExperimentPlotter* plotter);

} // namespace stablematch
