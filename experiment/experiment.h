#pragma once

#include "engine/problem.h"
#include "experiment/plan_settings.h"
#include "experiment/preference_model.h"
#include "experiment/trial.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace stablematch {

// The K-th of N disjoint parts of an experiment: the instances whose place in plan order,
// counted from 0, leaves K - 1 when divided by N. Dealing them out in turn keeps the parts
// equal in size and in work, whatever the sizes.
struct Shard {
    int index = 1; // K, from 1
    int count = 1; // N

    friend bool operator==(const Shard&, const Shard&) = default;
};

// What an experiment runs, with the defaults of experiment/plan_settings.h and
// analysis/settings.h; checkPlan (plan_options.h) checks it against their domains.
struct ExperimentPlan {
    std::vector<int> sizes{DefaultSizes.begin(), DefaultSizes.end()}; // distinct, each within InstanceSizeSetting
    int trials = DefaultTrials;                                       // instances per model and size
    int maxSwaps = DefaultMaxSwaps; // ExperimentMaxSwapsSetting: positive, the limit is what stops a cycling instance
    std::uint64_t seed = DefaultExperimentSeed;
    int jobs = DefaultJobs;                                 // threads
    std::vector<PreferenceModel> models{PreferenceModel{}}; // distinct, at least one
    bool everySwap = false;
    bool lattice = false;
    std::size_t cap = DefaultCap;         // --cap: with --lattice, the count of stable matchings stops here
    std::vector<DynamicsKind> dynamics{}; // distinct; none: the swap method and Gale–Shapley only
    long long maxSteps = DefaultMaxSteps; // the dynamics' step limit, 1 or more
    TrialDynamicsPlan dynamicsPlan{};     // --start and --order: greedy and random unless dynamics are given
    Shard shard{};
    std::size_t alreadyDone = 0; // instances of this shard finished earlier (--resume): start after them

    // Instances of the whole experiment, every shard together.
    [[nodiscard]] std::size_t instanceCount() const { return models.size() * sizes.size() * static_cast<std::size_t>(trials); }
    // Instances of this plan's shard, done or not.
    [[nodiscard]] std::size_t shardInstanceCount() const;
    // Which instance comes at place `index` of this shard (0-based).
    [[nodiscard]] TrialId idAt(std::size_t index) const;
    [[nodiscard]] TrialOptions trialOptions() const;
};

// Receives each finished instance on the calling thread, in plan order (by model, then by
// size as listed, then by trial). Returning false stops the experiment, as stop does.
using ResultSink = std::function<bool(const TrialResult&)>;

// Runs the instances of the plan's shard after the first alreadyDone on `jobs` threads.
// Each instance draws from its own seed, so the results are the same for every number of
// jobs and every way of cutting the experiment into shards. Nothing is planned ahead: an
// instance is only a number until a thread takes it, and results are handed to the sink as
// soon as all before them are done, so memory does not grow with the number of instances.
// progress is called on the calling thread every 50 ms with the number delivered, and once
// at the end. Once stop becomes true no further instance is started, and those in progress
// are abandoned within moments (every loop of a trial looks at the request): the instances
// finished before them are delivered, the others are left undone, so that what was
// delivered is always the first instances of the shard. Returns how many instances were delivered, or why the
// experiment could not go on (memory ran out, in words that fit after "Stopped after N
// instances: "); what was delivered before stays delivered.
[[nodiscard]] Expected<std::size_t> runExperiment(const ExperimentPlan& plan, const std::atomic<bool>& stop,
                                                  const ResultSink& sink,
                                                  const std::function<void(std::size_t delivered)>& progress = {});

} // namespace stablematch
