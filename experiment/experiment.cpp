#include "experiment/experiment.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace stablematch {

namespace {

// How far the threads may run ahead of the oldest instance not yet delivered: this bounds
// the results waiting for an instance that takes long.
constexpr std::size_t AheadLimit = 4096;

// What the threads share; every field is guarded by mutex but the counters.
struct Shared {
    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::size_t, TrialResult> ready; // finished, waiting for those before them
    std::vector<std::size_t> givenBack;       // taken by a thread that ran out of memory, for another to run;
    std::size_t delivered = 0;
    int running = 0;
    bool outOfMemory = false; // the last thread could not go on; the message is made later,
                              // on the calling thread, since making it needs memory too
    // No further instance is started, and those in progress are abandoned (runTrial's stop):
    // set when the sink wants no more, when memory runs out, when the function is left, and
    // by the calling thread within 50 ms of the caller's stop.
    std::atomic<bool> halt{false};
    std::atomic<std::size_t> next{0};
};

// The next instance for this thread: one given back by a thread that ran out of memory,
// otherwise the next never taken.
std::size_t takeInstance(Shared& shared)
{
    {
        const std::lock_guard lock(shared.mutex);
        if (!shared.givenBack.empty()) {
            const std::size_t index = shared.givenBack.back();
            shared.givenBack.pop_back();
            return index;
        }
    }
    return shared.next.fetch_add(1);
}

// A thread that runs out of memory gives its instance back and ends, so that the threads
// that have their memory go on; the experiment stops only when the last one cannot go on.
void work(const ExperimentPlan& plan, const std::atomic<bool>& stop, Shared& shared)
{
    const std::size_t total = plan.shardInstanceCount() - std::min(plan.alreadyDone, plan.shardInstanceCount());
    const TrialOptions options = plan.trialOptions();
    std::optional<std::size_t> taken;
    try {
        const auto tables = std::make_unique<PreferenceTables>();
        for (;;) {
            if (stop.load() || shared.halt.load())
                break;
            taken = takeInstance(shared);
            if (*taken >= total) {
                // Leaving and the check that nothing was given back meanwhile are one step, so
                // that a thread giving an instance back either finds this one still running
                // or knows it is the last.
                taken.reset();
                const std::lock_guard lock(shared.mutex);
                if (!shared.givenBack.empty())
                    continue;
                --shared.running;
                shared.changed.notify_all();
                return;
            }
            const std::size_t index = *taken;
            {
                std::unique_lock lock(shared.mutex);
                shared.changed.wait(lock,
                                    [&] { return index < shared.delivered + AheadLimit || shared.halt.load() || stop.load(); });
                // Woken to stop: this instance has not started, so it is left undone.
                if (shared.halt.load() || stop.load()) {
                    taken.reset();
                    break;
                }
            }
            TrialResult result = runTrial(*tables, plan.idAt(plan.alreadyDone + index), options, StopToken(shared.halt));
            if (shared.halt.load()) {
                // Cut short, or finished too late to be delivered: left undone either way.
                taken.reset();
                break;
            }
            const std::lock_guard lock(shared.mutex);
            shared.ready.emplace(index, std::move(result));
            taken.reset();
            shared.changed.notify_all();
        }
    } catch (const std::bad_alloc&) {
        const std::lock_guard lock(shared.mutex);
        if (shared.running == 1) {
            shared.halt.store(true);
            shared.outOfMemory = true;
        } else if (taken && *taken < total) {
            shared.givenBack.push_back(*taken);
        }
        --shared.running;
        shared.changed.notify_all();
        return;
    }
    const std::lock_guard lock(shared.mutex);
    --shared.running;
    shared.changed.notify_all();
}

} // namespace

std::size_t ExperimentPlan::shardInstanceCount() const
{
    const std::size_t total = instanceCount();
    const auto first = static_cast<std::size_t>(shard.index - 1);
    const auto count = static_cast<std::size_t>(shard.count);
    return first < total ? (total - first + count - 1) / count : 0;
}

TrialId ExperimentPlan::idAt(std::size_t index) const
{
    const std::size_t place = index * static_cast<std::size_t>(shard.count) + static_cast<std::size_t>(shard.index - 1);
    const auto perSize = static_cast<std::size_t>(trials);
    const std::size_t perModel = sizes.size() * perSize;
    return TrialId{models[place / perModel], sizes[place % perModel / perSize], static_cast<int>(place % perSize), seed};
}

TrialOptions ExperimentPlan::trialOptions() const
{
    TrialOptions options;
    options.maxSwaps = maxSwaps;
    options.everySwap = everySwap;
    options.lattice = lattice;
    options.latticeCap = cap;
    options.dynamics = dynamics;
    options.maxSteps = maxSteps;
    options.dynamicsPlan = dynamicsPlan;
    return options;
}

Expected<std::size_t> runExperiment(const ExperimentPlan& plan, const std::atomic<bool>& stop, const ResultSink& sink,
                                    const std::function<void(std::size_t delivered)>& progress)
{
    Shared shared;
    std::vector<std::thread> workers;
    // However this function is left, the threads are told to stop starting instances and are
    // joined: a sink that throws must not leave them running.
    struct JoinAll {
        Shared& shared;
        std::vector<std::thread>& workers;
        ~JoinAll()
        {
            {
                // Under the lock, so that no thread between its check and its wait misses it.
                const std::lock_guard lock(shared.mutex);
                shared.halt.store(true);
                shared.changed.notify_all();
            }
            for (std::thread& worker : workers)
                worker.join();
        }
    } const joinAll{shared, workers};
    try {
        for (int job = 0; job < std::max(plan.jobs, 1); ++job) {
            {
                const std::lock_guard lock(shared.mutex);
                ++shared.running;
            }
            workers.emplace_back([&] { work(plan, stop, shared); });
        }
    } catch (const std::system_error&) {
        const std::lock_guard lock(shared.mutex);
        --shared.running; // the thread that could not start
    } catch (const std::bad_alloc&) {
        const std::lock_guard lock(shared.mutex);
        --shared.running;
    }
    if (workers.empty())
        return fail("not enough memory to start the experiment's threads");

    auto lastProgress = std::chrono::steady_clock::now();
    bool refused = false; // the sink wants no more
    std::unique_lock lock(shared.mutex);
    for (;;) {
        // Hand over every result whose predecessors have all been handed over.
        while (!refused && !shared.ready.empty() && shared.ready.begin()->first == shared.delivered) {
            const TrialResult result = std::move(shared.ready.begin()->second);
            shared.ready.erase(shared.ready.begin());
            lock.unlock();
            const bool goOn = sink(result);
            lock.lock();
            ++shared.delivered;
            shared.changed.notify_all();
            if (!goOn) {
                refused = true;
                shared.halt.store(true);
            }
        }
        if (shared.running == 0 && (refused || shared.ready.empty() || shared.ready.begin()->first != shared.delivered))
            break;
        shared.changed.wait_for(lock, std::chrono::milliseconds(50));
        if (stop.load() && !shared.halt.load()) {
            shared.halt.store(true);
            shared.changed.notify_all();
        }
        if (progress && std::chrono::steady_clock::now() - lastProgress >= std::chrono::milliseconds(50)) {
            lastProgress = std::chrono::steady_clock::now();
            const std::size_t delivered = shared.delivered;
            lock.unlock();
            progress(delivered);
            lock.lock();
        }
    }
    const std::size_t delivered = shared.delivered;
    const bool outOfMemory = shared.outOfMemory;
    lock.unlock();
    for (std::thread& worker : workers)
        worker.join();
    workers.clear();
    if (progress)
        progress(delivered);
    if (outOfMemory)
        return fail("not enough memory for another instance of the experiment");
    return delivered;
}

} // namespace stablematch
