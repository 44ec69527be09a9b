#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <span>

namespace stablematch {

// The two-sided 95% point of the standard normal distribution.
inline constexpr double Z95 = 1.959963984540054;

// A figure with its 95% confidence interval.
struct Estimate {
    double value = 0;
    double low = 0;
    double high = 0;
};

// The values a figure can take. The normal approximation's interval is symmetric and can
// reach past them (a mean of counts with its low end below 0); clamped to the domain it
// keeps only what the figure can be.
struct Domain {
    double lowest = -std::numeric_limits<double>::infinity();
    double highest = std::numeric_limits<double>::infinity();
};

// The estimate with both ends of its interval moved into the domain.
[[nodiscard]] Estimate clampedTo(Estimate estimate, Domain domain);

// The mean with the normal approximation's interval, mean ± Z95 · s / √n, s the sample
// standard deviation (n − 1 in the denominator). With fewer than two values the interval is
// the mean alone, which says nothing about its uncertainty: callers show it only for n ≥ 2.
// Expects at least one value.
[[nodiscard]] Estimate meanEstimate(std::span<const double> values);

// meanEstimate from the count, the sum and the sum of squares of the values, for figures kept
// as running sums, its interval clamped to the values' domain. Expects count >= 1.
[[nodiscard]] Estimate meanEstimateOfSums(double count, double sum, double sumOfSquares, Domain domain = {});

// medianEstimate of values given as a histogram (value -> how often). The resamples are
// fewer for very many values (down to 100 at a million), which keeps the work about 2·10^7
// draws. Expects at least one value.
[[nodiscard]] Estimate medianEstimateOfCounts(const std::map<int, std::size_t>& counts, std::uint64_t seed = 1);

// A share successes / trials with Wilson's score interval, which stays inside [0, 1] and
// keeps its width at shares of 0 and 1, where the normal approximation's collapses.
// Expects 0 <= successes <= trials and trials >= 1.
[[nodiscard]] Estimate wilsonEstimate(std::int64_t successes, std::int64_t trials);

// The median (the mean of the two middle values for an even count) with a percentile
// bootstrap interval: the 2.5th and 97.5th percentiles of the medians of resamples drawn
// with replacement from a generator started at seed, so the same values give the same
// interval. Expects at least one value and resamples >= 1.
[[nodiscard]] Estimate medianEstimate(std::span<const double> values, int resamples = 1000, std::uint64_t seed = 1);

} // namespace stablematch
