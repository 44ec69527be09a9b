/*
 * Validates analysis settings in two stages: check() needs no instance, and checkFor() runs once
 * its size n is known. Each returns the first problem found, worded with the front end's spelling
 * of option names.
 */
#include "analysis/analyse_settings.h"

#include <algorithm>

namespace stablematch {

Expected<void> AnalyseSettings::check(Spelling spelling) const
{
    const auto within = [spelling](const auto& setting, auto value) -> Expected<void> {
        if (const auto checked = setting.check(value, spelling(setting.name)); !checked)
            return std::unexpected(checked.error());
        return {};
    };
    // The list builds all five results before the loop, so every range check runs, but the first
    // failure in this order is the one reported.
    for (Expected<void> checked :
         {within(AnalysisMaxSwapsSetting, maxSwaps), within(CapSetting, cap), within(CycleSearchSetting, cycleSearch),
          within(MaxStepsSetting, maxSteps), within(DynamicsSeedSetting, dynamicsSeed)}) {
        if (!checked)
            return checked;
    }
    for (auto kind = dynamics.begin(); kind != dynamics.end(); ++kind) {
        // Looks only before kind, so the second occurrence is reported; for {a, b, a} that is the
        // third entry.
        if (std::find(dynamics.begin(), kind, *kind) != kind)
            return fail(spelling("dynamics") + " names " + dynamicsName(*kind) + " twice.");
    }
    // Greedy and Random are the defaults; changing either without a dynamics to use it is an
    // error.
    if (dynamics.empty() && (start != DynamicsStartKind::Greedy || order.order != DynamicsOrder::Random))
        return fail(spelling(DynamicsStartSetting.name) + " and " + spelling(DynamicsOrderSetting.name)
                    + " are the dynamics': give " + spelling("dynamics") + " too.");
    return {};
}

Expected<void> AnalyseSettings::checkFor(int n, Spelling spelling) const
{
    if (const Expected<void> fits = checkDynamicsOrder(order, n, dynamics, spelling); !fits)
        return fits;
    if (start == DynamicsStartKind::Given)
        return checkMatching(startMatching, n);
    return {};
}

} // namespace stablematch
