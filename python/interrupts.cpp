#include "python/interrupts.h"

#include <pybind11/pybind11.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace stablematch::python {

namespace py = pybind11;

void runInterruptibly(const std::function<void(StopToken)>& work)
{
    std::atomic<bool> stop{false};
    std::exception_ptr failure;
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool interrupted = false;
    {
        const py::gil_scoped_release released;
        std::thread worker([&] {
            try {
                work(StopToken(stop));
            } catch (...) {
                failure = std::current_exception();
            }
            const std::lock_guard lock(mutex);
            done = true;
            finished.notify_all();
        });
        std::unique_lock lock(mutex);
        while (!finished.wait_for(lock, std::chrono::milliseconds(50), [&] { return done; })) {
            if (interrupted)
                continue;
            lock.unlock();
            {
                const py::gil_scoped_acquire acquired;
                if (PyErr_CheckSignals() != 0) {
                    interrupted = true;
                    stop.store(true);
                }
            }
            lock.lock();
        }
        lock.unlock();
        worker.join();
    }
    if (interrupted)
        throw py::error_already_set();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace stablematch::python
