#include "experiment/plan_options.h"

#include "engine/preference_tables.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace stablematch {

namespace {

constexpr int MaxShards = 1000000;

Expected<std::vector<int>> readSizes(std::string_view text)
{
    std::vector<int> sizes;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        const std::string_view item = trimmed(text.substr(start, comma - start));
        const std::optional<int> n = wholeNumber<int>(item);
        if (!n || *n < 1 || *n > MaxHeadlessPeople)
            return fail("--sizes: each size must be a whole number from 1 to " + std::to_string(MaxHeadlessPeople) + ", not "
                        + quotedText(item) + ".");
        if (std::find(sizes.begin(), sizes.end(), *n) != sizes.end())
            return fail("--sizes lists " + std::string(item)
                        + " twice: give each size once, and --trials for more instances of it.");
        sizes.push_back(*n);
        if (comma == std::string_view::npos)
            return sizes;
        start = comma + 1;
    }
}

Expected<Shard> readShard(std::string_view text)
{
    const std::string wanted = "--shard must be K/N with 1 <= K <= N <= " + std::to_string(MaxShards) + ", not "
                               + quotedText(text) + ".";
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos)
        return fail(wanted);
    const std::optional<int> index = wholeNumber<int>(trimmed(text.substr(0, slash)));
    const std::optional<int> count = wholeNumber<int>(trimmed(text.substr(slash + 1)));
    if (!index || !count || *count < 1 || *count > MaxShards || *index < 1 || *index > *count)
        return fail(wanted);
    return Shard{*index, *count};
}

} // namespace

Expected<std::uint64_t> readSeedOption(std::string_view text)
{
    return readWholeOption<std::uint64_t>("--seed", text, 0, std::numeric_limits<std::uint64_t>::max());
}

Expected<std::size_t> readCap(std::string_view text)
{
    const std::optional<std::size_t> cap = wholeNumber<std::size_t>(text);
    if (!cap || *cap < 1)
        return fail("--cap must be a whole number of 1 or more, not " + quotedText(text) + ".");
    return *cap;
}

Expected<int> readSwapLimitOption(std::string_view text, int lowest)
{
    constexpr int highest = std::numeric_limits<int>::max();
    const std::optional<double> value = parseDecimal(trimmed(text));
    const double limit = value ? std::nearbyint(*value) : 0;
    if (!value || limit < std::numeric_limits<int>::min())
        return fail("--max-swaps must be a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest)
                    + ", not " + quotedText(text) + ".");
    if (limit > highest)
        return fail("--max-swaps must be at most " + std::to_string(highest) + ", not " + quotedText(text) + ".");
    if (limit < lowest)
        return fail("--max-swaps must be " + std::to_string(lowest) + " or more, not " + quotedText(text)
                    + (lowest == 1 ? ": a limit of 0 or below never stops an instance whose swaps cycle." : "."));
    return static_cast<int>(limit);
}

Expected<long long> readMaxSteps(std::string_view text)
{
    const std::optional<long long> steps = wholeNumber<long long>(text);
    if (!steps || *steps < 1)
        return fail("--max-steps must be a whole number of 1 or more, not " + quotedText(text) + ".");
    return *steps;
}

Expected<void> readPlanOption(ExperimentPlan& plan, std::string_view name, std::string_view text)
{
    const auto take = [](auto value, auto& into) -> Expected<void> {
        if (!value)
            return std::unexpected(value.error());
        into = *value;
        return {};
    };
    if (name == PlanLatticeFlag) {
        plan.lattice = true;
        return {};
    }
    if (name == "--sizes")
        return take(readSizes(text), plan.sizes);
    if (name == "--trials")
        return take(readWholeOption<int>(name, text, 1, std::numeric_limits<int>::max()), plan.trials);
    if (name == "--max-swaps")
        return take(readSwapLimitOption(text, 1), plan.maxSwaps);
    if (name == "--seed")
        return take(readSeedOption(text), plan.seed);
    if (name == "--model")
        return take(readModels(text), plan.models);
    if (name == "--cap")
        return take(readCap(text), plan.cap);
    if (name == "--dynamics")
        return take(readDynamicsList(text), plan.dynamics);
    if (name == "--max-steps")
        return take(readMaxSteps(text), plan.maxSteps);
    if (name == "--shard")
        return take(readShard(text), plan.shard);
    return fail("Unknown option " + quotedText(name) + ".");
}

std::string sizesText(const std::vector<int>& sizes)
{
    std::string text;
    for (const int n : sizes)
        text += (text.empty() ? "" : ",") + std::to_string(n);
    return text;
}

std::string dynamicsText(const std::vector<DynamicsKind>& kinds)
{
    std::string text;
    for (const DynamicsKind kind : kinds)
        text += (text.empty() ? "" : ",") + dynamicsName(kind);
    return text;
}

} // namespace stablematch
