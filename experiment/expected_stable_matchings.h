#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace stablematch {

// A fraction in lowest terms.
struct ExactFraction {
    std::uint64_t numerator = 0;
    std::uint64_t denominator = 1;

    [[nodiscard]] double value() const { return static_cast<double>(numerator) / static_cast<double>(denominator); }
    // "5027/3888", or "1" for a whole number.
    [[nodiscard]] std::string text() const
    {
        return denominator == 1 ? std::to_string(numerator) : std::to_string(numerator) + "/" + std::to_string(denominator);
    }
};

// The exact expected number of stable matchings of a uniform instance of n men and n women
// (every list drawn uniformly and independently), for the small n where it is tabulated
// (1 to MaxTabulatedExpectation); nothing beyond.
//
// By Knuth's integral (Mariages stables, 1976): each of the n! perfect matchings is stable
// with the same probability, and for the identity matching that is
//   P = ∫₀¹…∫₀¹ ∏_{i≠j} (1 − x_i·y_j) dx₁…dxₙ dy₁…dyₙ,
// x_i the place of man i's partner in his list and y_j that of woman j's in hers, as
// uniform variables: man i and woman j (i ≠ j) block unless one of them prefers their
// partner. So E = n!·P. The table holds that integral worked out exactly (a polynomial
// integrated term by term); its test recomputes it and checks it against every instance
// at n = 2 and 3 and against the published distribution at n = 4.
[[nodiscard]] std::optional<ExactFraction> exactExpectedStableMatchingsFraction(int n);
// The same as a number (the nearest double).
[[nodiscard]] std::optional<double> exactExpectedStableMatchings(int n);

inline constexpr int MaxTabulatedExpectation = 6;

} // namespace stablematch
