#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace stablematch {

class ExperimentPlotter;

// What the console front end gets from its main beyond the streams.
struct ConsoleContext {
    bool errIsTerminal = false;                 // lets the experiment draw a progress bar
    const ExperimentPlotter* plotter = nullptr; // draws --plot; without one, --plot is refused
    std::istream* answers = nullptr;            // where a question is answered: standard input
                                                // on a terminal; nullptr when no one can answer
};

// The console front end: the window's RUN and Sample File for scripts and machines without a
// display, and the commands beyond it ("experiment"). args excludes the program name. The
// single run prints each line of the results as it is made; nothing is written to out when
// the input is refused. Returns the exit status: 0 on success, 1 when the input or a file was
// refused, memory ran out or out could not be written (for every command), 2 for a bad
// command line, 128 plus the signal's number when Ctrl+C, SIGTERM or SIGHUP stopped it.
int runCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const ConsoleContext& context = {});

} // namespace stablematch
