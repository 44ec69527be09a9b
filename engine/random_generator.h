#pragma once

#include "engine/mersenne_twister.h"

#include <cstdint>

namespace stablematch {

// Uniform values in [0, 1). It starts from a fixed seed, so the first male matrix after a
// program start is always the same; reseed() normally takes the clock. A reproducible
// generator derives every reseed from its start seed instead, so whole runs repeat.
class RandomGenerator {
public:
    static constexpr std::uint32_t DefaultSeed = 5489u;

    RandomGenerator() : RandomGenerator(DefaultSeed, false) {}
    // Seeds below 2^32 give the same draws as they always have; larger ones use all 64 bits.
    [[nodiscard]] static RandomGenerator reproducible(std::uint64_t seed) { return {seed, true}; }

    // Single precision, like the generator the program has always used: 24 random bits.
    [[nodiscard]] float next() { return static_cast<float>(nextBits()) * (1.0f / 16777216.0f); }
    // The 24 bits of the next value: next() is nextBits() / 2^24, exactly.
    [[nodiscard]] std::uint32_t nextBits() { return m_engine() >> 8; }
    void reseed();

private:
    RandomGenerator(std::uint64_t seed, bool reproducible);

    MersenneTwister m_engine;
    std::uint64_t m_startSeed;
    std::uint32_t m_reseeds = 0;
    bool m_reproducible;
};

} // namespace stablematch
