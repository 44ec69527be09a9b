#pragma once

#include "engine/problem.h"

#include <string>
#include <string_view>

namespace stablematch {

// The console's own readers of option values, beside those of the settings: every setting
// (--n, --max-swaps, --seed, --cap, --cycle-search, --max-steps, --dynamics-seed, --jobs, ...)
// is read with readSetting or readRoundedSetting (experiment/plan_options.h) against its
// definition in the layer that owns it, and the options that decide an experiment's rows
// with readPlanOption.

// The machine's cores, within JobsSetting: --jobs when it is not given.
[[nodiscard]] int defaultJobs();
// A file name option (--csv, --plot, --resume): anything but empty.
[[nodiscard]] Expected<std::string> readFileName(std::string_view option, std::string_view text);

} // namespace stablematch
