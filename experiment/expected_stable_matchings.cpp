#include "experiment/expected_stable_matchings.h"

#include <array>

namespace stablematch {

namespace {

// n!·P for n = 1..6, the exact fractions written out.
constexpr std::array<double, MaxTabulatedExpectation> Expected{1.0,                                      // 1
                                                               9.0 / 8.0,                                // 1.125
                                                               5027.0 / 3888.0,                          // 1.29295267489712
                                                               986579.0 / 663552.0,                      // 1.48681489920910
                                                               79339287021803.0 / 46656000000000.0,      // 1.70051626847143
                                                               7208016873192869.0 / 3732480000000000.0}; // 1.93116021336829

} // namespace

std::optional<double> exactExpectedStableMatchings(int n)
{
    if (n < 1 || n > MaxTabulatedExpectation)
        return std::nullopt;
    return Expected[static_cast<std::size_t>(n - 1)];
}

} // namespace stablematch
