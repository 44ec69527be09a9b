#include "cli/command_line.h"

#include <algorithm>
#include <optional>

namespace stablematch {

Expected<std::vector<CommandOption>> readCommandLine(const std::vector<std::string>& args,
                                                     const std::vector<std::string>& flags,
                                                     const std::vector<std::string>& valued)
{
    const auto knows = [](const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    std::vector<CommandOption> options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        if (const auto equals = name.find('='); name.starts_with("--") && equals != std::string::npos) {
            value = name.substr(equals + 1);
            name.resize(equals);
        }
        if (knows(flags, name)) {
            if (value)
                return fail(name + " takes no value.");
            options.push_back({name, {}});
        } else if (knows(valued, name)) {
            if (!value && i + 1 == args.size())
                return fail(name + " needs a value.");
            options.push_back({name, value ? *value : args[++i]});
        } else {
            return fail("Unknown option '" + args[i] + "'.");
        }
    }
    return options;
}

} // namespace stablematch
