#include "experiment/experiment.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace stablematch {

std::vector<TrialResult> runExperiment(const ExperimentPlan& plan, const std::atomic<bool>& stop,
                                       const std::function<void(std::size_t done)>& progress)
{
    const std::size_t perSize = static_cast<std::size_t>(std::max(plan.trials, 0));
    const std::size_t total = plan.sizes.size() * perSize;
    std::vector<std::optional<TrialResult>> slots(total);
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    const int jobs = std::max(plan.jobs, 1);
    std::mutex mutex;
    std::condition_variable finished;
    int workersFinished = 0;

    const auto work = [&] {
        auto tables = std::make_unique<PreferenceTables>();
        for (;;) {
            const std::size_t index = stop.load() ? total : next.fetch_add(1);
            if (index >= total) {
                const std::lock_guard lock(mutex);
                ++workersFinished;
                finished.notify_one();
                return;
            }
            const int n = plan.sizes[index / perSize];
            const int trial = static_cast<int>(index % perSize);
            slots[index] = runTrial(*tables, n, trial, plan.seed, plan.maxSwaps);
            done.fetch_add(1);
        }
    };

    std::vector<std::jthread> workers;
    for (int job = 0; job < jobs; ++job)
        workers.emplace_back(work);
    {
        std::unique_lock lock(mutex);
        while (!finished.wait_for(lock, std::chrono::milliseconds(50), [&] { return workersFinished == jobs; })) {
            lock.unlock();
            if (progress)
                progress(done.load());
            lock.lock();
        }
    }
    workers.clear(); // joins
    if (progress)
        progress(done.load());

    std::vector<TrialResult> results;
    results.reserve(done.load());
    for (auto& slot : slots) {
        if (slot)
            results.push_back(*slot);
    }
    return results;
}

} // namespace stablematch
