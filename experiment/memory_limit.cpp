#include "experiment/memory_limit.h"

#include "experiment/memory_estimate.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace stablematch {

namespace {

// What a thread of its own costs in address space beyond its instance: its stack (glibc's
// default). An allocator arena that does not fit is not needed: the allocator then shares one.
constexpr std::size_t PerThread = std::size_t{8} << 20;

// The value of "name:" in a /proc file of "name: value kB" lines, in bytes.
std::optional<std::size_t> kilobytesOf(const char* file, const std::string& name)
{
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(name + ":")) {
            try {
                return static_cast<std::size_t>(std::stoull(line.substr(name.size() + 1))) * 1024;
            } catch (const std::exception&) {
                return std::nullopt;
            }
        }
    }
    return std::nullopt;
}

} // namespace

MemoryRoom memoryRoom()
{
    MemoryRoom room;
    room.available = kilobytesOf("/proc/meminfo", "MemAvailable");
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (!room.available && pages > 0 && pageSize > 0)
        room.available = static_cast<std::size_t>(pages) * static_cast<std::size_t>(pageSize);
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        const std::size_t mapped = kilobytesOf("/proc/self/status", "VmSize").value_or(0);
        const auto allowed = static_cast<std::size_t>(limit.rlim_cur);
        room.addressSpaceLeft = allowed > mapped ? allowed - mapped : 0;
    }
    return room;
}

Expected<void> checkExperimentMemory(const ExperimentPlan& plan, const MemoryRoom& room)
{
    const int largest = *std::max_element(plan.sizes.begin(), plan.sizes.end());
    const std::size_t each = bytesPerInstance(plan, largest);
    const auto jobs = static_cast<std::size_t>(plan.jobs);
    const std::string needs = "--sizes " + std::to_string(largest) + " needs about " + memoryText(each) + " per instance";
    if (room.addressSpaceLeft && each + PerThread > *room.addressSpaceLeft)
        return fail(needs + ": not enough memory for one in the " + memoryText(*room.addressSpaceLeft)
                    + " of address space that the limit of this process (ulimit -v) leaves. Use smaller sizes, or "
                      "raise the limit.");
    if (room.available && each * jobs > *room.available)
        return fail(needs + ", " + memoryText(each * jobs) + " for " + std::to_string(jobs) + (jobs == 1 ? " job" : " jobs")
                    + ", but this machine has " + memoryText(*room.available) + " available: use fewer --jobs or smaller sizes.");
    return {};
}

} // namespace stablematch
