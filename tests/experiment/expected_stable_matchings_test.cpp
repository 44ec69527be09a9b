// The table of exact expected counts of stable matchings, recomputed three independent ways:
// Knuth's integral worked out here, every instance at n = 2 and 3, and the published
// distribution of counts over every instance at n = 4.
#include "experiment/expected_stable_matchings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <numeric>
#include <vector>

namespace stablematch {
namespace {

// n!·∫∏_{i≠j}(1 − x_i·y_j) dx dy. Each y_j occurs in the factors of column j only, so
// integrating it out leaves, for each j, ∫₀¹ ∏_{i≠j}(1 − x_i·t) dt = Σ_k (−1)^k e_k(x without
// x_j) / (k + 1), e_k the elementary symmetric polynomials. Their product is a polynomial in
// x_1..x_n with each exponent below n, kept densely (exponents as the digits of a number in
// base n), and ∫ x^a dx = 1 / (a + 1) for each variable.
long double knuthIntegral(int n)
{
    const auto size = static_cast<std::size_t>(n);
    std::size_t terms = 1;
    for (int i = 0; i < n; ++i)
        terms *= size;
    std::vector<std::size_t> place(size, 1); // the value of one unit of x_i's exponent
    for (std::size_t i = 1; i < size; ++i)
        place[i] = place[i - 1] * size;
    std::vector<long double> poly(terms, 0.0L);
    poly[0] = 1.0L;
    for (std::size_t j = 0; j < size; ++j) {
        // The factor of column j: one term per subset of the other variables.
        std::vector<std::pair<std::size_t, long double>> factor;
        for (std::uint32_t subset = 0; subset < (1u << size); ++subset) {
            if ((subset >> j) & 1u)
                continue;
            const int k = std::popcount(subset);
            std::size_t shift = 0;
            for (std::size_t i = 0; i < size; ++i)
                shift += ((subset >> i) & 1u) != 0 ? place[i] : 0;
            factor.emplace_back(shift, (k % 2 == 0 ? 1.0L : -1.0L) / (k + 1));
        }
        std::vector<long double> product(terms, 0.0L);
        for (std::size_t at = 0; at < terms; ++at) {
            if (poly[at] == 0.0L)
                continue;
            for (const auto& [shift, coefficient] : factor)
                product[at + shift] += poly[at] * coefficient; // no exponent reaches n: no carry
        }
        poly.swap(product);
    }
    long double integral = 0;
    for (std::size_t at = 0; at < terms; ++at) {
        long double term = poly[at];
        for (std::size_t i = 0, rest = at; i < size; ++i, rest /= size)
            term /= static_cast<long double>(rest % size + 1);
        integral += term;
    }
    long double factorial = 1;
    for (int i = 2; i <= n; ++i)
        factorial *= i;
    return factorial * integral;
}

TEST(ExpectedStableMatchings, TableIsKnuthsIntegral)
{
    for (int n = 1; n <= MaxTabulatedExpectation; ++n) {
        ASSERT_TRUE(exactExpectedStableMatchings(n)) << n;
        EXPECT_NEAR(*exactExpectedStableMatchings(n), static_cast<double>(knuthIntegral(n)), 1e-12) << "n = " << n;
    }
}

// The stable matchings of every instance of a size, summed, and the number of instances.
struct Census {
    std::uint64_t stableMatchings = 0;
    std::uint64_t instances = 0;
    [[nodiscard]] double mean() const { return static_cast<double>(stableMatchings) / static_cast<double>(instances); }
};

// The fraction is the census's mean exactly: stableMatchings / instances in lowest terms.
bool sameFraction(const ExactFraction& fraction, const Census& census)
{
    const std::uint64_t common = std::gcd(census.stableMatchings, census.instances);
    return census.stableMatchings / common == fraction.numerator && census.instances / common == fraction.denominator;
}

// Every instance of size n: both sides' lists as permutations, each matching checked for a
// blocking pair directly.
Census everyInstance(int n)
{
    std::vector<std::vector<int>> orders; // every list, as the rank given to each member
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    do {
        orders.push_back(order);
    } while (std::next_permutation(order.begin(), order.end()));
    const std::vector<std::vector<int>> matchings = orders; // man m marries woman matching[m]
    const std::size_t lists = orders.size();
    std::size_t profiles = 1;
    for (int i = 0; i < 2 * n; ++i)
        profiles *= lists;
    std::uint64_t stable = 0;
    std::vector<const std::vector<int>*> man(static_cast<std::size_t>(n));
    std::vector<const std::vector<int>*> woman(static_cast<std::size_t>(n));
    for (std::size_t profile = 0; profile < profiles; ++profile) {
        std::size_t rest = profile;
        for (auto* side : {&man, &woman})
            for (auto& list : *side) {
                list = &orders[rest % lists];
                rest /= lists;
            }
        for (const std::vector<int>& wife : matchings) {
            std::vector<int> husband(static_cast<std::size_t>(n));
            for (int m = 0; m < n; ++m)
                husband[static_cast<std::size_t>(wife[static_cast<std::size_t>(m)])] = m;
            bool blocked = false;
            for (int m = 0; m < n && !blocked; ++m)
                for (int w = 0; w < n && !blocked; ++w) {
                    const auto mi = static_cast<std::size_t>(m);
                    const auto wi = static_cast<std::size_t>(w);
                    blocked = (*man[mi])[wi] < (*man[mi])[static_cast<std::size_t>(wife[mi])]
                              && (*woman[wi])[mi] < (*woman[wi])[static_cast<std::size_t>(husband[wi])];
                }
            stable += blocked ? 0 : 1;
        }
    }
    return {stable, profiles};
}

TEST(ExpectedStableMatchings, TableIsTheMeanOverEveryInstanceAtTwoAndThree)
{
    const Census two = everyInstance(2);
    EXPECT_DOUBLE_EQ(two.mean(), 1.125);   // 14 instances with one, 2 with two
    const Census three = everyInstance(3); // all 46656 instances
    EXPECT_NEAR(*exactExpectedStableMatchings(2), two.mean(), 1e-15);
    EXPECT_NEAR(*exactExpectedStableMatchings(3), three.mean(), 1e-15);
    EXPECT_TRUE(sameFraction(*exactExpectedStableMatchingsFraction(2), two));
    EXPECT_TRUE(sameFraction(*exactExpectedStableMatchingsFraction(3), three));
}

// OEIS A344667 (Khovanova et al.): how many of the 24^8 instances at n = 4 have 1, 2, ..., 10
// stable matchings.
TEST(ExpectedStableMatchings, TableAgreesWithThePublishedCountsAtFour)
{
    const std::array<std::uint64_t, 10> instances{65867261184, 35927285472, 7303612896, 861578352, 111479616,
                                                  3478608,     581472,      36432,      0,         144};
    std::uint64_t all = 0;
    std::uint64_t matchings = 0;
    for (std::size_t k = 0; k < instances.size(); ++k) {
        all += instances[k];
        matchings += (k + 1) * instances[k];
    }
    ASSERT_EQ(all, 110075314176u); // 24^8
    EXPECT_NEAR(*exactExpectedStableMatchings(4), static_cast<double>(matchings) / static_cast<double>(all), 1e-15);
    EXPECT_TRUE(sameFraction(*exactExpectedStableMatchingsFraction(4), Census{matchings, all}));
}

TEST(ExpectedStableMatchings, FractionsAreInLowestTermsAndGiveTheNumbers)
{
    for (int n = 1; n <= MaxTabulatedExpectation; ++n) {
        const std::optional<ExactFraction> fraction = exactExpectedStableMatchingsFraction(n);
        ASSERT_TRUE(fraction) << n;
        EXPECT_EQ(std::gcd(fraction->numerator, fraction->denominator), 1u) << "n = " << n;
        EXPECT_EQ(fraction->value(), *exactExpectedStableMatchings(n)) << "n = " << n;
    }
    EXPECT_EQ(exactExpectedStableMatchingsFraction(1)->text(), "1");
    EXPECT_EQ(exactExpectedStableMatchingsFraction(3)->text(), "5027/3888");
}

TEST(ExpectedStableMatchings, NothingOutsideTheTable)
{
    for (const int n : {0, -1, MaxTabulatedExpectation + 1, 1000}) {
        EXPECT_FALSE(exactExpectedStableMatchings(n)) << n;
        EXPECT_FALSE(exactExpectedStableMatchingsFraction(n)) << n;
    }
}

} // namespace
} // namespace stablematch
