#pragma once

#include "engine/problem.h"
#include "experiment/experiment.h"

#include <cstddef>
#include <optional>

namespace stablematch {

// How much memory this process may use for an experiment, as far as it can tell.
struct MemoryRoom {
    std::optional<std::size_t> available;        // the machine's MemAvailable (else its physical memory)
    std::optional<std::size_t> addressSpaceLeft; // the address space limit (ulimit -v) less what is mapped now
};

// Reads /proc/meminfo, the process's RLIMIT_AS and its present size.
[[nodiscard]] MemoryRoom memoryRoom();

// Refuses a plan whose largest instances cannot fit: `jobs` of them in the memory available,
// or even one of them (with its thread) in the address space left. The problem says how much
// they need and what to change.
[[nodiscard]] Expected<void> checkExperimentMemory(const ExperimentPlan& plan, const MemoryRoom& room);

} // namespace stablematch
