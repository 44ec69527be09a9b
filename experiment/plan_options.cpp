/*
 * Reads and checks the options that decide an experiment's rows, and turns each option's text into
 * one field of ExperimentPlan. readPlanOption picks a reader by the option's name: readSizes,
 * readShard, the experiment's start and order readers, readRoundedSetting for the swap limit, or
 * the generic readSetting. It hands each result, with the plan's field, to store. checkPlan
 * applies the same rules to a plan built without the command line and returns the first problem,
 * named as the front end spells it. sizesText and dynamicsText write lists back in the comma form
 * that --sizes and --dynamics read.
 */
#include "experiment/plan_options.h"

#include <algorithm>

namespace stablematch {

namespace {

// Splits the text at commas and reads each trimmed item as a whole number within
// InstanceSizeSetting, keeping the given order. It returns at the first bad or repeated item, so
// "5,x,5" fails on x before the repeat is seen. A trailing comma leaves an empty last item, which
// is read like any other.
Expected<std::vector<int>> readSizes(std::string_view text)
{
    std::vector<int> sizes;
    std::size_t start = 0;
    for (;;) {
        // On the last item comma is npos, so comma - start wraps to a huge count, which substr
        // clamps to the rest of the text. For "5,10" at start 2 the item is "10".
        const std::size_t comma = text.find(',', start);
        const std::string_view item = trimmed(text.substr(start, comma - start));
        const std::optional<int> n = wholeNumber<int>(item);
        if (!n || !InstanceSizeSetting.contains(*n))
            return fail("--sizes: each size must be " + InstanceSizeSetting.domain() + ", not " + quotedText(item) + ".");
        // A repeat is refused rather than dropped, because more instances of a size come from
        // --trials. The search is linear over the sizes already kept.
        if (std::find(sizes.begin(), sizes.end(), *n) != sizes.end())
            return fail("--sizes lists " + std::string(item)
                        + " twice: give each size once, and --trials for more instances of it.");
        sizes.push_back(*n);
        if (comma == std::string_view::npos)
            return sizes;
        start = comma + 1;
    }
}

// Builds the shard message from the option as spelled and the value as shown, so readShard and
// checkPlan share one wording.
std::string shardRefusal(std::string_view spelled, std::string_view shown)
{
    return std::string(spelled) + " must be K/N with 1 <= K <= N <= " + std::to_string(MaxShards) + ", not " + std::string(shown)
           + ".";
}

// Shards count from 1. With a count of 3 the valid shards are 1/3, 2/3 and 3/3; 0/3, 4/3 and any
// count above MaxShards fail.
bool validShard(const Shard& shard)
{
    return shard.count >= 1 && shard.count <= MaxShards && shard.index >= 1 && shard.index <= shard.count;
}

Expected<Shard> readShard(std::string_view text)
{
    // Only the first slash splits the text. Blanks around each number are trimmed, so " 2 / 5 "
    // reads as shard 2 of 5.
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos)
        return fail(shardRefusal("--shard", quotedText(text)));
    const std::optional<int> index = wholeNumber<int>(trimmed(text.substr(0, slash)));
    const std::optional<int> count = wholeNumber<int>(trimmed(text.substr(slash + 1)));
    // A number that does not read and a number out of range get the same message, built from the
    // whole text.
    if (!index || !count || !validShard(Shard{*index, *count}))
        return fail(shardRefusal("--shard", quotedText(text)));
    return Shard{*index, *count};
}

// The first element of items that an earlier one equals, if any.
template <class T>
const T* repeated(const std::vector<T>& items)
{
    // Compares each element with all those before it, which takes quadratic time. For {5, 10, 5,
    // 10} it returns the 5 at index 2. The pointer points into items.
    for (auto item = items.begin(); item != items.end(); ++item) {
        if (std::find(items.begin(), item, *item) != item)
            return &*item;
    }
    return nullptr;
}

// The setting's check, its value dropped.
template <class Number>
Expected<void> within(const WholeSetting<Number>& setting, Number value, Spelling spelling)
{
    // Keeps only the problem, so checks over different number types fit in one list of
    // Expected<void>.
    if (const Expected<Number> checked = setting.check(value, spelling(setting.name)); !checked)
        return std::unexpected(checked.error());
    return {};
}

} // namespace

Expected<DynamicsStartKind> readExperimentStart(std::string_view text, Spelling spelling)
{
    const DynamicsStartKind kind = dynamicsStartKind(trimmed(text));
    // Only Given is refused here; any other kind dynamicsStartKind reports passes through
    // unchanged.
    if (kind == DynamicsStartKind::Given)
        return fail(spelling(DynamicsStartSetting.name) + " in an experiment is greedy, men-optimal or women-optimal, not "
                    + quotedText(text)
                    + ": a matching file belongs to one instance, and an experiment draws a new one "
                      "each time. To start one instance's dynamics from a file, give it to analyse's "
                    + spelling(DynamicsStartSetting.name) + ".");
    return kind;
}

Expected<DynamicsOrder> readExperimentOrder(std::string_view text, Spelling spelling)
{
    const std::string_view order = trimmed(text);
    if (order == "random")
        return DynamicsOrder::Random;
    if (order == "lowest")
        return DynamicsOrder::First;
    // Text that reads as a sequence of pairs is still refused. Trying to read it only decides
    // which message to give: readable pairs get the explanation that points to analyse, and any
    // other text gets the short message.
    if (const Expected<DynamicsOrderChoice> pairs = readDynamicsOrder(order, spelling); pairs)
        return fail(spelling(DynamicsOrderSetting.name) + " in an experiment is random or lowest, not " + quotedText(text)
                    + ": a sequence of pairs belongs to one instance, whose blocking pairs it follows, and an experiment "
                      "draws a new instance each time. To resolve one instance's pairs in a given order, give them to analyse's "
                    + spelling(DynamicsOrderSetting.name) + ".");
    return fail(spelling(DynamicsOrderSetting.name) + " in an experiment is random or lowest, not " + quotedText(text) + ".");
}

Expected<void> checkDynamicsPlan(const ExperimentPlan& plan, Spelling spelling)
{
    if (plan.dynamics.empty() && plan.dynamicsPlan != TrialDynamicsPlan{})
        return fail(spelling(DynamicsStartSetting.name) + " and " + spelling(DynamicsOrderSetting.name)
                    + " are the dynamics': give " + spelling("dynamics") + " too.");
    return {};
}

Expected<int> readRoundedSetting(const WholeSetting<int>& setting, std::string_view text)
{
    const std::optional<double> value = parseDecimal(trimmed(text));
    // nearbyint rounds in the default mode, to nearest with halves to the even neighbour.
    const double limit = value ? std::nearbyint(*value) : 0;
    // The range is tested on the rounded value. So 0.4 rounds to 0 and is refused below the lowest
    // of 1, 0.6 rounds to 1 and passes, and 2.5 gives 2. The negated comparison also fails a NaN.
    // The last argument tells refusal whether the value fell below lowest.
    if (!value || !(limit >= setting.lowest && limit <= setting.highest))
        return fail(setting.refusal(optionName(setting.name), quotedText(text), value && limit < setting.lowest));
    // The cast cannot overflow, because limit lies between the setting's int bounds.
    return static_cast<int>(limit);
}

// The flag is matched before any value option, and its text is ignored. Names must match exactly;
// an unknown name gets its own message. --start and --order use the default spelling.
Expected<void> readPlanOption(ExperimentPlan& plan, std::string_view name, std::string_view text)
{
    if (name == PlanLatticeFlag) {
        plan.lattice = true;
        return {};
    }
    if (name == "--sizes")
        return store(readSizes(text), plan.sizes);
    if (name == "--trials")
        return store(readSetting(TrialsSetting, text), plan.trials);
    if (name == "--max-swaps")
        return store(readRoundedSetting(ExperimentMaxSwapsSetting, text), plan.maxSwaps);
    if (name == "--seed")
        return store(readSetting(SeedSetting, text), plan.seed);
    if (name == "--model")
        return store(readModels(text), plan.models);
    if (name == "--cap")
        return store(readSetting(CapSetting, text), plan.cap);
    if (name == "--dynamics")
        return store(readDynamicsList(text), plan.dynamics);
    if (name == "--max-steps")
        return store(readSetting(MaxStepsSetting, text), plan.maxSteps);
    if (name == "--start")
        return store(readExperimentStart(text), plan.dynamicsPlan.start);
    if (name == "--order")
        return store(readExperimentOrder(text), plan.dynamicsPlan.order);
    if (name == "--shard")
        return store(readShard(text), plan.shard);
    return fail("Unknown option " + quotedText(name) + ".");
}

// The order of the checks decides which problem is reported: sizes, models, dynamics, start and
// order, shard, then the numeric settings.
Expected<void> checkPlan(const ExperimentPlan& plan, Spelling spelling)
{
    if (plan.sizes.empty())
        return fail(spelling("sizes") + " must name at least one size.");
    for (const int n : plan.sizes) {
        // Range is tested before repeats, so {0, 0} reports the bad size, not the repeat.
        if (!InstanceSizeSetting.contains(n))
            return fail(spelling("sizes") + ": each size must be " + InstanceSizeSetting.domain() + ", not " + std::to_string(n)
                        + ".");
    }
    if (const int* twice = repeated(plan.sizes))
        return fail(spelling("sizes") + " lists " + std::to_string(*twice) + " twice: give each size once, and "
                    + spelling("trials") + " for more instances of it.");
    if (plan.models.empty())
        return fail(spelling("model") + " must name at least one model.");
    for (const PreferenceModel& model : plan.models) {
        // Every model is compared with the first, so the message names the first model and the
        // first of another kind.
        if (model.kind != plan.models.front().kind)
            return fail(spelling("model") + " sweeps one kind of model, not " + modelLabel(plan.models.front()) + " and "
                        + modelLabel(model) + ".");
        if (Expected<void> valid = checkModel(model, spelling("model")); !valid)
            return valid;
    }
    // Repeats are found with PreferenceModel's defaulted ==, so only an exactly equal kind and
    // parameter count as a repeat.
    if (const PreferenceModel* twice = repeated(plan.models))
        return fail(spelling("model") + " lists " + modelLabel(*twice) + " twice: give each value once.");
    if (const DynamicsKind* twice = repeated(plan.dynamics))
        return fail(spelling("dynamics") + " names " + dynamicsName(*twice) + " twice.");
    if (Expected<void> dynamicsPlan = checkDynamicsPlan(plan, spelling); !dynamicsPlan)
        return dynamicsPlan;
    // A plan built directly can hold Given, which the readers above never produce, so it is
    // refused here as well.
    if (plan.dynamicsPlan.start == DynamicsStartKind::Given)
        return fail(spelling(DynamicsStartSetting.name) + " in an experiment is greedy, men-optimal or women-optimal.");
    if (plan.dynamicsPlan.order == DynamicsOrder::Given)
        return fail(spelling(DynamicsOrderSetting.name) + " in an experiment is random or lowest.");
    if (!validShard(plan.shard))
        return fail(shardRefusal(spelling("shard"), std::to_string(plan.shard.index) + "/" + std::to_string(plan.shard.count)));
    // The braced list evaluates all six checks, left to right, before the loop starts. The loop
    // then returns the first failure in that order: trials, max swaps, seed, jobs, cap, max steps.
    for (Expected<void> checked :
         {within(TrialsSetting, plan.trials, spelling), within(ExperimentMaxSwapsSetting, plan.maxSwaps, spelling),
          within(SeedSetting, plan.seed, spelling), within(JobsSetting, plan.jobs, spelling),
          within(CapSetting, plan.cap, spelling), within(MaxStepsSetting, plan.maxSteps, spelling)}) {
        if (!checked)
            return checked;
    }
    return {};
}

std::string sizesText(const std::vector<int>& sizes)
{
    std::string text;
    // Puts a comma before every item but the first: {5, 10, 20} gives "5,10,20", and an empty list
    // gives "".
    for (const int n : sizes)
        text += (text.empty() ? "" : ",") + std::to_string(n);
    return text;
}

std::string dynamicsText(const std::vector<DynamicsKind>& kinds)
{
    std::string text;
    // Joins the dynamics' names in the order given, as --dynamics reads them back.
    for (const DynamicsKind kind : kinds)
        text += (text.empty() ? "" : ",") + dynamicsName(kind);
    return text;
}

} // namespace stablematch
