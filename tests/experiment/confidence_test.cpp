#include "experiment/confidence.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace stablematch {
namespace {

struct WilsonCase {
    const char* name;
    std::int64_t successes;
    std::int64_t trials;
    double low;
    double high;
};

// Newcombe (1998), "Two-sided confidence intervals for the single proportion", table of
// the score method, given to four places; 5/10 checks the symmetric case.
TEST(ConfidenceTest, WilsonIntervalsMatchNewcombesTable)
{
    const std::vector<WilsonCase> cases{
        {"81_of_263", 81, 263, 0.2553, 0.3662}, {"15_of_148", 15, 148, 0.0624, 0.1605}, {"0_of_20", 0, 20, 0.0, 0.1611},
        {"1_of_29", 1, 29, 0.0061, 0.1718},     {"5_of_10", 5, 10, 0.2366, 0.7634},     {"10_of_10", 10, 10, 0.7225, 1.0},
    };
    for (const WilsonCase& row : cases) {
        const Estimate estimate = wilsonEstimate(row.successes, row.trials);
        EXPECT_DOUBLE_EQ(estimate.value, static_cast<double>(row.successes) / static_cast<double>(row.trials)) << row.name;
        EXPECT_NEAR(estimate.low, row.low, 0.00005) << row.name;
        EXPECT_NEAR(estimate.high, row.high, 0.00005) << row.name;
    }
}

struct MeanCase {
    const char* name;
    std::vector<double> values;
    double mean;
    double low;
    double high;
};

// Means and intervals computed independently (Python's statistics.mean and stdev).
TEST(ConfidenceTest, MeanIntervalsUseTheSampleStandardDeviation)
{
    const std::vector<MeanCase> cases{
        {"one_to_ten", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 5.5, 3.623477350975228, 7.376522649024772},
        {"uneven", {2.5, 3.1, 4.7, 1.2, 9.9, 3.3, 2.2}, 3.842857142857143, 1.7095609267303966, 5.97615335898389},
        {"all_equal", {4, 4, 4}, 4, 4, 4},
        {"one_value", {7}, 7, 7, 7},
    };
    for (const MeanCase& row : cases) {
        const Estimate estimate = meanEstimate(row.values);
        EXPECT_NEAR(estimate.value, row.mean, 1e-12) << row.name;
        EXPECT_NEAR(estimate.low, row.low, 1e-12) << row.name;
        EXPECT_NEAR(estimate.high, row.high, 1e-12) << row.name;
    }
}

// The bootstrap interval of a median against the distribution-free one from order
// statistics: for n values the median's 95% interval runs from about rank n/2 - 0.98 √n to
// n/2 + 0.98 √n, here 470 to 532 for 1..1001.
struct DomainCase {
    const char* name;
    std::vector<double> values;
    Domain domain;
    double low;
    double high;
};

// The normal approximation's interval clamped to the figure's domain; the mean stays.
// Unclamped ends computed independently as in the table above.
TEST(ConfidenceTest, MeanIntervalsFromSumsStayInTheDomain)
{
    std::vector<double> oneOfTwenty(20, 0.0);
    oneOfTwenty.back() = 1; // mean 0.05, normal interval -0.0480..0.1480
    const std::vector<DomainCase> cases{
        {"below_zero_clamped", oneOfTwenty, {0, 25}, 0.0, 0.1479981992270027},
        {"above_the_top_clamped", {1, 1, 1, 0}, {0, 1}, 0.2600090038649865, 1.0},
        {"inside_unchanged", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0, 100}, 3.623477350975228, 7.376522649024772},
        {"no_domain", oneOfTwenty, {}, -0.047998199227002686, 0.1479981992270027},
    };
    for (const DomainCase& row : cases) {
        double sum = 0;
        double squares = 0;
        for (const double value : row.values) {
            sum += value;
            squares += value * value;
        }
        const auto count = static_cast<double>(row.values.size());
        const Estimate estimate = meanEstimateOfSums(count, sum, squares, row.domain);
        EXPECT_NEAR(estimate.value, sum / count, 1e-12) << row.name;
        EXPECT_NEAR(estimate.high, row.high, 1e-9) << row.name;
        EXPECT_NEAR(estimate.low, row.low, 1e-9) << row.name;
    }
}

TEST(ConfidenceTest, BootstrapMedianIntervalAgreesWithOrderStatistics)
{
    std::vector<double> values(1001);
    std::iota(values.begin(), values.end(), 1.0);
    const Estimate estimate = medianEstimate(values, 2000, 7);
    EXPECT_EQ(estimate.value, 501);
    EXPECT_NEAR(estimate.low, 470, 8);
    EXPECT_NEAR(estimate.high, 532, 8);
    const Estimate again = medianEstimate(values, 2000, 7);
    EXPECT_EQ(again.low, estimate.low);
    EXPECT_EQ(again.high, estimate.high);
}

TEST(ConfidenceTest, BootstrapMedianEdgeCases)
{
    const Estimate even = medianEstimate(std::vector<double>{1, 2, 3, 10});
    EXPECT_EQ(even.value, 2.5);
    EXPECT_GE(even.low, 1);
    EXPECT_LE(even.high, 10);
    const Estimate constant = medianEstimate(std::vector<double>{3, 3, 3});
    EXPECT_EQ(constant.low, 3);
    EXPECT_EQ(constant.high, 3);
    const Estimate single = medianEstimate(std::vector<double>{5});
    EXPECT_EQ(single.value, 5);
    EXPECT_EQ(single.low, 5);
    EXPECT_EQ(single.high, 5);
}

} // namespace
} // namespace stablematch
