/*
 * Tests the preference models: Mallows and master-list orders drawn from a DrawSource, Euclidean
 * instances ranked by distance, whole instances drawn for a model and a seed, and the reading and
 * writing of --model text. The helpers rowOf, inversions and isOrderOfEveryone read one person's
 * row of a RankMatrix, measure how far an order strays from a reference and check that an order
 * lists 1..n once each. The parameterised suites run one test body over a table of models or
 * texts, with each row naming its own test.
 */
#include "experiment/model_draws.h"

#include "engine/random_instance.h"

#include "support/instances.h"

#include <memory>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>

namespace stablematch {
namespace {

// The matrix holds n entries per person, and people are numbered from 1, so person p's row starts
// at (p − 1)·n; e.g. with n = 4, person 2 is entries 4 to 7.
std::vector<int> rowOf(const RankMatrix& matrix, int n, int person)
{
    const auto start = matrix.begin() + static_cast<std::ptrdiff_t>(person - 1) * n;
    return {start, start + n};
}

// Pairs of people an order puts the other way round from the reference.
int inversions(const std::vector<int>& order, const std::vector<int>& reference)
{
    // place[x] is x's position in the reference; the size is one more than the count because
    // people are numbered from 1. A pair counts when the order puts first the one the reference
    // puts later: reference 1 2 3 against order 3 1 2 gives the pairs (3, 1) and (3, 2), so 2.
    std::vector<int> place(order.size() + 1);
    for (std::size_t r = 0; r < reference.size(); ++r)
        place[static_cast<std::size_t>(reference[r])] = static_cast<int>(r);
    int count = 0;
    for (std::size_t a = 0; a < order.size(); ++a)
        for (std::size_t b = a + 1; b < order.size(); ++b)
            count += place[static_cast<std::size_t>(order[a])] > place[static_cast<std::size_t>(order[b])] ? 1 : 0;
    return count;
}

// Taken by value, since sorting would otherwise reorder the caller's list; the order must be
// exactly 1..n once sorted.
bool isOrderOfEveryone(std::vector<int> order)
{
    std::sort(order.begin(), order.end());
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i] != static_cast<int>(i) + 1)
            return false;
    return true;
}

TEST(MallowsOrder, NearZeroDispersionGivesTheReference)
{
    // With phi at 1e-12 a draw has almost no chance to stray, so each of the 20 draws must equal
    // the reference.
    DrawSource source(3);
    const std::vector<int> reference = source.order(50);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(mallowsOrder(reference, 1e-12, source), reference);
}

// The mean number of inversions grows with phi: about phi / (1 - phi) per person for small
// phi, n (n - 1) / 4 at phi = 1, where every order is equally likely.
TEST(MallowsOrder, DispersionSetsHowFarOrdersStrayFromTheReference)
{
    // For n = 12 the expected means are 12 · 11 / 4 = 33 at phi = 1 and about 11 · 0.05 / 0.95 ≈
    // 0.58 at phi = 0.05; over 4000 draws each, every mean must also exceed the one before.
    const int n = 12;
    std::vector<int> reference(n);
    std::iota(reference.begin(), reference.end(), 1);
    DrawSource source(5);
    double previous = -1;
    for (const double phi : {0.05, 0.3, 0.7, 1.0}) {
        double sum = 0;
        const int draws = 4000;
        for (int i = 0; i < draws; ++i) {
            const std::vector<int> order = mallowsOrder(reference, phi, source);
            ASSERT_TRUE(isOrderOfEveryone(order));
            sum += inversions(order, reference);
        }
        const double mean = sum / draws;
        EXPECT_GT(mean, previous) << "phi " << phi;
        previous = mean;
        if (phi == 1.0) {
            EXPECT_NEAR(mean, n * (n - 1) / 4.0, 0.6);
        }
        if (phi == 0.05) {
            EXPECT_NEAR(mean, (n - 1) * phi / (1 - phi), 0.15);
        }
    }
}

TEST(MasterListOrder, FollowsTheMasterListWithProbabilityP)
{
    // At p = 1 the draw is the master list itself; at p = 0 and p = 0.5 each draw must still be a
    // permutation.
    DrawSource source(8);
    const std::vector<int> master = source.order(30);
    EXPECT_EQ(masterListOrder(master, 1.0, source), master);
    int firstFromMaster = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::vector<int> uniform = masterListOrder(master, 0.0, source);
        ASSERT_TRUE(isOrderOfEveryone(uniform));
        const std::vector<int> half = masterListOrder(master, 0.5, source);
        ASSERT_TRUE(isOrderOfEveryone(half));
        firstFromMaster += half.front() == master.front() ? 1 : 0;
    }
    // First place: the master's first with probability 1/2, and by chance 1/2 · 1/30.
    EXPECT_NEAR(firstFromMaster / 3000.0, 0.5 + 0.5 / 30, 0.03);
}

TEST(EuclideanInstance, RanksFollowDistances)
{
    // On a line: men at 0.1, 0.5, 0.9; women at 0.45, 0.0, 0.8, 0.52.
    const std::vector<double> men{0.1, 0.5, 0.9, 0.3};
    // Dimension 1, so each value is one person's point on a line.
    const std::vector<double> women{0.45, 0.0, 0.8, 0.52};
    const Instance line = euclideanInstance(men, women, 1);
    ASSERT_EQ(line.n, 4);
    // A row holds the rank each woman gets, not the women in order: man 2 at 0.5 is 0.05 from
    // woman 1, 0.5 from woman 2, 0.3 from woman 3 and 0.02 from woman 4, so the ranks are 2, 4, 3,
    // 1.
    EXPECT_EQ(rowOf(line.male, 4, 1), (std::vector<int>{2, 1, 4, 3}));   // 0.1: 0.0, 0.45, 0.52, 0.8
    EXPECT_EQ(rowOf(line.male, 4, 2), (std::vector<int>{2, 4, 3, 1}));   // 0.5: 0.52, 0.45, 0.8, 0.0
    EXPECT_EQ(rowOf(line.female, 4, 2), (std::vector<int>{1, 3, 4, 2})); // 0.0: 0.1, 0.3, 0.5, 0.9

    // In the plane: distances, not coordinates, decide.
    const std::vector<double> man{0.0, 0.0};
    // In two dimensions these coordinates make a single point each, so n = 1 and the only rank is
    // 1.
    const std::vector<double> woman{0.0, 0.0};
    EXPECT_EQ(euclideanInstance(man, woman, 2).male, RankMatrix{1});
}

struct ModelCase {
    const char* name;
    PreferenceModel model;
};

class ModelInstances : public ::testing::TestWithParam<ModelCase> {};

TEST_P(ModelInstances, RowsArePermutationsAndTheSeedDecides)
{
    // n = 1 allows a single instance and n = 2 only 16, so only from n = 3 must seed 78 give an
    // instance different from seed 77's.
    const PreferenceModel model = GetParam().model;
    for (const int n : {1, 2, 17, 150}) {
        const Instance drawn = drawModelInstance(n, model, 77);
        ASSERT_EQ(drawn.n, n);
        for (int person = 1; person <= n; ++person) {
            ASSERT_TRUE(testing::ranksEachOnce(rowOf(drawn.male, n, person))) << "man " << person;
            ASSERT_TRUE(testing::ranksEachOnce(rowOf(drawn.female, n, person))) << "woman " << person;
        }
        EXPECT_EQ(drawModelInstance(n, model, 77), drawn);
        if (n > 2) {
            EXPECT_NE(drawModelInstance(n, model, 78), drawn);
        }
    }
}

// Each kind of model is tested at two parameter values, Mallows and master list among them at
// their bounds.
INSTANTIATE_TEST_SUITE_P(Models, ModelInstances,
                         ::testing::Values(ModelCase{"MallowsTight", {ModelKind::Mallows, 0.1}},
                                           ModelCase{"MallowsUniform", {ModelKind::Mallows, 1}},
                                           ModelCase{"MasterListHalf", {ModelKind::MasterList, 0.5}},
                                           ModelCase{"MasterListNone", {ModelKind::MasterList, 0}},
                                           ModelCase{"EuclideanLine", {ModelKind::Euclidean, 1}},
                                           ModelCase{"EuclideanThree", {ModelKind::Euclidean, 3}}),
                         [](const ::testing::TestParamInfo<ModelCase>& row) { return std::string(row.param.name); });

TEST(ModelInstances, UniformIsTheProgramsOwnDraw)
{
    // The default model drawn with seed 99 must equal the tables that the program's own random
    // generator makes from the same seed.
    auto fromModel = std::make_unique<PreferenceTables>();
    auto fromRun = std::make_unique<PreferenceTables>();
    drawInstance(*fromModel, 20, {}, 99);
    auto generator = RandomGenerator::reproducible(99);
    generateRandomInstance(*fromRun, 20, generator);
    EXPECT_TRUE(*fromModel == *fromRun);
}

// An empty list of models marks a text that must be refused, with message as the exact error
// expected.
struct ModelText {
    const char* name;
    std::string text;
    std::vector<PreferenceModel> models; // empty: refused with message
    std::string message;
};

class ModelReading : public ::testing::TestWithParam<ModelText> {};

TEST_P(ModelReading, ReadsModelsAndSweepsOrExplains)
{
    const ModelText& c = GetParam();
    const Expected<std::vector<PreferenceModel>> read = readModels(c.text);
    if (c.models.empty()) {
        ASSERT_FALSE(read);
        EXPECT_EQ(read.error().message, c.message);
        return;
    }
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ(*read, c.models);
    // An accepted list written with modelsText must read back as the same models; value_or makes a
    // failed read show as a mismatch instead of throwing.
    EXPECT_EQ(readModels(modelsText(*read)).value_or(std::vector<PreferenceModel>{}), *read) << "reads back what it writes";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ModelReading,
    ::testing::Values(ModelText{"Uniform", "uniform", {{}}, ""},
                      ModelText{"MallowsSweep",
                                "mallows:0.2, 0.5,1",
                                {{ModelKind::Mallows, 0.2}, {ModelKind::Mallows, 0.5}, {ModelKind::Mallows, 1}},
                                ""},
                      ModelText{"MasterListEnds", "masterlist:0,1", {{ModelKind::MasterList, 0}, {ModelKind::MasterList, 1}}, ""},
                      ModelText{"Euclidean", "euclidean:2", {{ModelKind::Euclidean, 2}}, ""},
                      ModelText{"MallowsZero",
                                "mallows:0",
                                {},
                                "--model mallows: the dispersion PHI must be a number above 0 and at most 1, not '0'."},
                      ModelText{"MallowsAboveOne",
                                "mallows:1.5",
                                {},
                                "--model mallows: the dispersion PHI must be a number above 0 and at most 1, not '1.5'."},
                      ModelText{"MasterListNegative",
                                "masterlist:-0.1",
                                {},
                                "--model masterlist: the probability P must be a number from 0 to 1, not '-0.1'."},
                      ModelText{"EuclideanFraction",
                                "euclidean:1.5",
                                {},
                                "--model euclidean: the dimension D must be a whole number from 1 to 100, not '1.5'."},
                      ModelText{"EuclideanZero",
                                "euclidean:0",
                                {},
                                "--model euclidean: the dimension D must be a whole number from 1 to 100, not '0'."},
                      ModelText{"ParameterMissing", "mallows", {}, "--model mallows needs its parameter, e.g. 'mallows:0.5'."},
                      ModelText{"UniformWithParameter",
                                "uniform:1",
                                {},
                                "--model uniform takes no parameter: write 'uniform', not 'uniform:1'."},
                      ModelText{"Repeated", "mallows:0.5,0.50", {}, "--model lists mallows:0.5 twice: give each value once."},
                      ModelText{"UnknownKind",
                                "zipf:2",
                                {},
                                "--model must be uniform, mallows:PHI, masterlist:P or euclidean:D, not 'zipf:2'."}),
    [](const ::testing::TestParamInfo<ModelText>& row) { return std::string(row.param.name); });

} // namespace
} // namespace stablematch
