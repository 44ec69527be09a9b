#pragma once

#include "experiment/trial.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <vector>

namespace stablematch {

struct ExperimentPlan {
    std::vector<int> sizes;   // each from 1 to 119
    int trials = 0;           // instances per size
    std::int16_t maxSwaps = 100; // positive: the limit is what stops a cycling instance
    std::uint32_t seed = 1;
    int jobs = 1;             // threads
};

// Runs every instance of the plan on `jobs` threads. Each instance draws from its own seed,
// so the results are the same for every number of jobs. progress is called on the calling
// thread every 50 ms with the number of instances done, and once at the end. Once stop becomes true
// no further instance is started; the instances finished by then are returned. Results come
// in plan order: by size as listed, then by trial.
[[nodiscard]] std::vector<TrialResult> runExperiment(const ExperimentPlan& plan, const std::atomic<bool>& stop,
                                                     const std::function<void(std::size_t done)>& progress = {});

} // namespace stablematch
