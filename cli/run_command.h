#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace stablematch {

// The console front end: the window's RUN and Sample File for scripts and machines without a
// display. args excludes the program name. Returns the exit status: 0 on success, 1 when the
// input or a file was refused, 2 for a bad command line. Nothing is written to out unless the
// run completed. "experiment" as the first argument runs many instances instead (see
// experiment_command.h); errIsTerminal lets it draw its progress bar.
int runCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               bool errIsTerminal = false);

} // namespace stablematch
