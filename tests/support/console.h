#pragma once

#include "cli/run_command.h"

#include <sstream>
#include <string>
#include <vector>

namespace stablematch::testing {

// What the console front end printed and returned for one command line.
struct Console {
    int status = 0;
    std::string out;
    std::string err;
};

[[nodiscard]] inline Console runConsole(const std::vector<std::string>& args, const ConsoleContext& context = {})
{
    std::ostringstream out;
    std::ostringstream err;
    const int status = runCommand(args, out, err, context);
    return {status, out.str(), err.str()};
}

// The experiment command with these options.
[[nodiscard]] inline Console runExperiment(std::vector<std::string> args, const ConsoleContext& context = {})
{
    args.insert(args.begin(), "experiment");
    return runConsole(args, context);
}

} // namespace stablematch::testing
