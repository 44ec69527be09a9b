#include "cli/option_values.h"

#include "experiment/plan_settings.h"

#include <algorithm>
#include <thread>

namespace stablematch {

int defaultJobs()
{
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), static_cast<unsigned>(JobsSetting.lowest),
                                       static_cast<unsigned>(JobsSetting.highest)));
}

Expected<std::string> readFileName(std::string_view option, std::string_view text)
{
    if (text.empty())
        return fail(std::string(option) + " needs a file name, not an empty one.");
    return std::string(text);
}

} // namespace stablematch
