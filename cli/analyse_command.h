#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace stablematch {

// `stablematch-cli analyse`: everything the analysis tells about one instance, the one a run
// with the same --file, or --n and --seed, would use: the swap method's cycle, the costs of
// each method's matching, and the stable matchings with their optima. A readable report, or
// JSON with --json. args excludes the word "analyse". Ctrl+C, SIGTERM or SIGHUP end the
// analysis in the part in progress (within a second: every long loop looks at the request):
// the report is printed with the parts finished, the part interrupted marked so.
// Returns 0, 1 when the input is refused (the run's own messages on err), 2 for a bad
// command line, 128 plus the signal's number when a signal interrupted a part. When
// errIsTerminal, the part in progress and its counts are shown on err meanwhile (see
// ProgressLine); otherwise nothing but the messages is written there.
int runAnalyseCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool errIsTerminal = false);

} // namespace stablematch
