#pragma once

#include "engine/problem.h"

#include <string>
#include <vector>

namespace stablematch {

// One option from a command line, given as "--name VALUE" or "--name=VALUE".
struct CommandOption {
    std::string name;
    std::string value; // empty for a flag
};

// Reads the command line against the options a command knows: flags take no value, the
// others exactly one, which may start with '-' ("--n -3"). Returns the options in order, or
// why not: an unknown option, a flag given a value, or a missing value.
[[nodiscard]] Expected<std::vector<CommandOption>> readCommandLine(const std::vector<std::string>& args,
                                                                   const std::vector<std::string>& flags,
                                                                   const std::vector<std::string>& valued);

} // namespace stablematch
