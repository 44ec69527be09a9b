#include "engine/random_generator.h"

#include <chrono>
#include <random>

namespace stablematch {

namespace {

std::uint32_t lowHalf(std::uint64_t value) { return static_cast<std::uint32_t>(value); }
std::uint32_t highHalf(std::uint64_t value) { return static_cast<std::uint32_t>(value >> 32); }

} // namespace

RandomGenerator::RandomGenerator(std::uint64_t seed, bool reproducible)
    : m_engine(lowHalf(seed)), m_startSeed(seed), m_reproducible(reproducible)
{
    if (highHalf(seed) != 0) {
        std::seed_seq sequence{lowHalf(seed), highHalf(seed)};
        m_engine.seed(sequence);
    }
}

void RandomGenerator::reseed()
{
    if (m_reproducible) {
        ++m_reseeds;
        if (highHalf(m_startSeed) == 0) {
            std::seed_seq sequence{lowHalf(m_startSeed), m_reseeds};
            m_engine.seed(sequence);
        } else {
            std::seed_seq sequence{lowHalf(m_startSeed), highHalf(m_startSeed), m_reseeds};
            m_engine.seed(sequence);
        }
        return;
    }
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count()
                       ^ std::chrono::system_clock::now().time_since_epoch().count();
    std::seed_seq sequence{static_cast<std::uint32_t>(ticks),
                           static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks) >> 32)};
    m_engine.seed(sequence);
}

} // namespace stablematch
