#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace stablematch {

class ExperimentPlotter;

// `stablematch-cli experiment merge PARTS... --csv FILE [--plot FILE]`: joins the CSVs of
// the N shards of one experiment into the CSV the experiment gives when run whole (the
// rows in plan order, the first line without --shard), then prints the summary and draws
// the plot. args excludes "experiment merge". Parts written before the current columns are
// merged in the current layout when any part has it and their rows fit it whole (without
// --lattice), and in their own when all have it. Refuses, writing nothing, parts of different
// experiments, a shard missing, given twice or cut short, an earlier layout beside the
// current one with --lattice (its rows lack the stable optima), and outputs that are a part
// or each other. Ctrl+C, SIGTERM or SIGHUP before every row is in end it writing nothing. Returns 0
// on success, 1 when a part cannot be used or a file cannot be written, 2 for a bad command
// line, 128 plus the signal's number when a signal stopped it.
int runMergeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const ExperimentPlotter* plotter);

} // namespace stablematch
