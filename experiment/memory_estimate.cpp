#include "experiment/memory_estimate.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace stablematch {

namespace {

// The process's own few megabytes are counted once, not per thread; this is what a thread adds
// besides its tables.
constexpr std::size_t Fixed = 1 << 20;

} // namespace

std::size_t bytesPerInstance(const ExperimentPlan& plan, int n)
{
    const bool uniform = std::ranges::all_of(plan.models,
                                             [](const PreferenceModel& model) { return model.kind == ModelKind::Uniform; });
    const BytesPerCell& perCell = uniform ? UniformBytesPerCell : ModelBytesPerCell;
    std::size_t bytes = perCell.swaps;
    if (plan.lattice)
        bytes = std::max(bytes, perCell.lattice);
    if (!plan.dynamics.empty())
        bytes = std::max(bytes, perCell.dynamics);
    const auto cells = static_cast<std::size_t>(n + 2) * static_cast<std::size_t>(n + 2);
    return Fixed + cells * bytes;
}

std::string memoryText(std::size_t bytes)
{
    const char* units[] = {"bytes", "kB", "MB", "GB", "TB"};
    auto value = static_cast<double>(bytes);
    std::size_t unit = 0;
    while (value >= 1000 && unit + 1 < std::size(units)) {
        value /= 1000;
        ++unit;
    }
    char text[32];
    std::snprintf(text, sizeof text, unit == 0 ? "%.0f %s" : value < 10 ? "%.1f %s" : "%.0f %s", value, units[unit]);
    return text;
}

} // namespace stablematch
