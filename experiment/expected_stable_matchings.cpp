#include "experiment/expected_stable_matchings.h"

#include <array>

namespace stablematch {

namespace {

// n!·P for n = 1..6, in lowest terms.
constexpr std::array<ExactFraction, MaxTabulatedExpectation> Tabulated{
    {{1, 1},                                 // 1
     {9, 8},                                 // 1.125
     {5027, 3888},                           // 1.29295267489712
     {986579, 663552},                       // 1.48681489920910
     {79339287021803, 46656000000000},       // 1.70051626847143
     {7208016873192869, 3732480000000000}}}; // 1.93116021336829

} // namespace

std::optional<ExactFraction> exactExpectedStableMatchingsFraction(int n)
{
    if (n < 1 || n > MaxTabulatedExpectation)
        return std::nullopt;
    return Tabulated[static_cast<std::size_t>(n - 1)];
}

std::optional<double> exactExpectedStableMatchings(int n)
{
    if (const std::optional<ExactFraction> fraction = exactExpectedStableMatchingsFraction(n))
        return fraction->value();
    return std::nullopt;
}

} // namespace stablematch
