#pragma once

#include "engine/problem.h"
#include "experiment/trial.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace stablematch {

struct ExperimentPlan {
    std::vector<int> sizes;     // distinct, each from 1 to MaxPeople
    int trials = 0;             // instances per size
    int maxSwaps = 100;         // positive: the limit is what stops a cycling instance
    std::uint64_t seed = 1;
    int jobs = 1;               // threads

    [[nodiscard]] std::size_t instanceCount() const { return sizes.size() * static_cast<std::size_t>(trials); }
};

// Receives each finished instance on the calling thread, in plan order (by size as listed,
// then by trial). Returning false stops the experiment, as stop does.
using ResultSink = std::function<bool(const TrialResult&)>;

// Runs the plan's instances on `jobs` threads. Each instance draws from its own seed, so the
// results are the same for every number of jobs. Nothing is planned ahead: an instance is
// only a number until a thread takes it, and results are handed to the sink as soon as all
// before them are done, so memory does not grow with the number of instances. progress is
// called on the calling thread every 50 ms with the number delivered, and once at the end.
// Once stop becomes true no further instance is started; those in progress finish and are
// delivered. Returns how many instances were delivered, or why the experiment could not go
// on (memory ran out); what was delivered before stays delivered.
[[nodiscard]] Expected<std::size_t> runExperiment(const ExperimentPlan& plan, const std::atomic<bool>& stop,
                                                  const ResultSink& sink,
                                                  const std::function<void(std::size_t delivered)>& progress = {});

} // namespace stablematch
