#pragma once

#include "analysis/dynamics.h"
#include "analysis/settings.h"
#include "engine/problem.h"
#include "engine/setting.h"
#include "engine/stop_token.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace stablematch {

// What an analysis of one instance is asked, with the defaults of analysis/settings.h: the
// console's `analyse` and the Python module's analyse() fill it, check it, and share
// everything after.
struct AnalyseSettings {
    int maxSwaps = DefaultMaxSwaps;       // AnalysisMaxSwapsSetting: any int
    std::size_t cap = DefaultCap;         // CapSetting
    int cycleSearch = DefaultCycleSearch; // CycleSearchSetting: how far past the limit the swap method's cycle is looked for
    std::vector<DynamicsKind> dynamics;   // each at most once
    long long maxSteps = DefaultMaxSteps; // MaxStepsSetting
    std::uint64_t dynamicsSeed = DefaultDynamicsSeed;    // DynamicsSeedSetting
    DynamicsOrderChoice order;                           // DynamicsOrderSetting: random by default
    DynamicsStartKind start = DynamicsStartKind::Greedy; // DynamicsStartSetting: greedy by default
    Matching startMatching;                              // with DynamicsStartKind::Given
    StopToken stop{};                                    // ends the part in progress; the parts after it are not started

    // Whether every value is within its setting's domain, no dynamics is named twice, and a
    // start or order other than the default comes with a dynamics to use it; the problem names
    // the first that is not, as the front end spells it ("cap must be a whole number of 1 or
    // more, not 0.").
    [[nodiscard]] Expected<void> check(Spelling spelling = optionName) const;

    // Whether the dynamics' order and start fit an instance of size n (checkDynamicsOrder,
    // checkMatching), before anything is run; spelled as check() spells.
    [[nodiscard]] Expected<void> checkFor(int n, Spelling spelling = optionName) const;
};

} // namespace stablematch
