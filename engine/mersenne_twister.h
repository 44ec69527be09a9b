#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>

namespace stablematch {

// The 32-bit Mersenne Twister, giving exactly what std::mt19937 gives from the same seed or
// seed sequence. The program draws hundreds of thousands of numbers per instance, and the
// standard library's engine (a 64-bit state for 32-bit words, a call per number) was most of
// an experiment's time; here the state is 32-bit words, the twist and the tempering loops
// without branches that the compiler vectorises, and a number an inline read.
class MersenneTwister {
public:
    explicit MersenneTwister(std::uint32_t value) { seed(value); }

    void seed(std::uint32_t value)
    {
        m_state[0] = value;
        for (std::uint32_t i = 1; i < Size; ++i)
            m_state[i] = 1812433253u * (m_state[i - 1] ^ (m_state[i - 1] >> 30)) + i;
        m_next = Size;
    }

    void seed(std::seed_seq& sequence)
    {
        sequence.generate(m_state.begin(), m_state.end());
        // A state of zeros (the top bit of the first word aside) would give only zeros.
        bool zero = (m_state[0] & UpperMask) == 0;
        for (std::size_t i = 1; i < Size && zero; ++i)
            zero = m_state[i] == 0;
        if (zero)
            m_state[0] = UpperMask;
        m_next = Size;
    }

    [[nodiscard]] std::uint32_t operator()()
    {
        if (m_next >= Size)
            twist();
        return m_output[m_next++];
    }

private:
    static constexpr std::size_t Size = 624;
    static constexpr std::size_t Shift = 397;
    static constexpr std::uint32_t UpperMask = 0x80000000u;
    static constexpr std::uint32_t LowerMask = 0x7fffffffu;

    [[nodiscard]] static std::uint32_t mixed(std::uint32_t upper, std::uint32_t lower, std::uint32_t far)
    {
        const std::uint32_t y = (upper & UpperMask) | (lower & LowerMask);
        return far ^ (y >> 1) ^ ((0u - (y & 1u)) & 0x9908b0dfu);
    }

    // Loops whose lengths are multiples of four, so that they are vectorised at -O2 too.
    void twist()
    {
        constexpr std::size_t firstPart = (Size - Shift) / 4 * 4;
        for (std::size_t k = 0; k < firstPart; ++k)
            m_state[k] = mixed(m_state[k], m_state[k + 1], m_state[k + Shift]);
        for (std::size_t k = firstPart; k < Size - Shift; ++k)
            m_state[k] = mixed(m_state[k], m_state[k + 1], m_state[k + Shift]);
        for (std::size_t k = Size - Shift; k < Size - 1; ++k)
            m_state[k] = mixed(m_state[k], m_state[k + 1], m_state[k + Shift - Size]);
        m_state[Size - 1] = mixed(m_state[Size - 1], m_state[0], m_state[Shift - 1]);
        // The tempering of all the new words at once, also vectorised.
        for (std::size_t k = 0; k < Size; ++k) {
            std::uint32_t y = m_state[k];
            y ^= y >> 11;
            y ^= (y << 7) & 0x9d2c5680u;
            y ^= (y << 15) & 0xefc60000u;
            m_output[k] = y ^ (y >> 18);
        }
        m_next = 0;
    }

    std::array<std::uint32_t, Size> m_state{};
    std::array<std::uint32_t, Size> m_output{}; // the tempered words of the last twist
    std::size_t m_next = Size;
};

} // namespace stablematch
