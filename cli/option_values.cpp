#include "cli/option_values.h"

#include "experiment/plan_options.h"

#include <algorithm>
#include <limits>
#include <thread>

namespace stablematch {

Expected<int> readJobs(std::string_view text) { return readWholeOption<int>("--jobs", text, 1, MaxJobs); }

int defaultJobs()
{
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, static_cast<unsigned>(MaxJobs)));
}

Expected<int> readCycleSearch(std::string_view text)
{
    return readWholeOption<int>("--cycle-search", text, 1, std::numeric_limits<int>::max());
}

Expected<std::uint64_t> readDynamicsSeed(std::string_view text)
{
    return readWholeOption<std::uint64_t>("--dynamics-seed", text, 0, std::numeric_limits<std::uint64_t>::max());
}

Expected<std::string> readFileName(std::string_view option, std::string_view text)
{
    if (text.empty())
        return fail(std::string(option) + " needs a file name, not an empty one.");
    return std::string(text);
}

std::string usageText(std::string text, const std::vector<std::pair<std::string, std::string>>& values)
{
    for (const auto& [name, value] : values) {
        const std::string placeholder = "{" + name + "}";
        for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
            text.replace(at, placeholder.size(), value);
    }
    return text;
}

} // namespace stablematch
