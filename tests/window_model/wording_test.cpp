#include "window_model/analysis_text.h"
#include "window_model/wording.h"

#include <gtest/gtest.h>

namespace stablematch {
namespace {

struct FillCase {
    std::string name;
    std::string pattern;
    std::vector<std::string> arguments;
    std::string expected;
};

void PrintTo(const FillCase& row, std::ostream* out) { *out << row.name; }

class Fill : public ::testing::TestWithParam<FillCase> {};

TEST_P(Fill, PutsEachArgumentWhereItsNumberStands)
{
    const FillCase& row = GetParam();
    EXPECT_EQ(fill(row.pattern, row.arguments), row.expected);
}

// A translation may put the numbers in another order, or use one twice.
INSTANTIATE_TEST_SUITE_P(
    Patterns, Fill,
    ::testing::Values(FillCase{"InOrder", "It made %1 in %2.", {"4 swaps", "17 steps"}, "It made 4 swaps in 17 steps."},
                      FillCase{"Reordered", "%2 %1", {"a", "b"}, "b a"},
                      FillCase{"Repeated", "men %1 and %2: %1", {"3", "5"}, "men 3 and 5: 3"},
                      FillCase{"ArgumentNotScannedAgain", "%1 and %2", {"%2", "x"}, "%2 and x"},
                      FillCase{"NumberWithoutArgumentStays", "%1 of %3", {"7", "8"}, "7 of %3"},
                      FillCase{"PercentSignsStay", "100% of %1%", {"n"}, "100% of n%"},
                      FillCase{"PercentAtTheEnd", "50%", {"x"}, "50%"}, FillCase{"NoArguments", "%1 stays", {}, "%1 stays"}),
    [](const ::testing::TestParamInfo<FillCase>& row) { return row.param.name; });

TEST(Counted, ChoosesThePatternForOneOrForAnyOtherCount)
{
    EXPECT_EQ(counted(1, "%1 swap", "%1 swaps"), "1 swap");
    EXPECT_EQ(counted(0, "%1 swap", "%1 swaps"), "0 swaps");
    EXPECT_EQ(counted(-1, "%1 swap", "%1 swaps"), "-1 swaps");
    EXPECT_EQ(counted(32767, "%1 swap", "%1 swaps"), "32767 swaps");
}

// The window installs a translator; the sentences then take its patterns, and without it
// they are English again.
TEST(WordingTranslator, TranslatesEveryPatternOfASentenceAndCanBeRemoved)
{
    StableMatchingsAnalysis stable;
    stable.count = 4;
    stable.complete = true;
    stable.rotations = 3;
    setWordingTranslator([](const char* context, const char* english) {
        const std::string text(english);
        if (std::string(context) != "Analysis")
            return text;
        if (text == "This instance has %1, reached through %2 from the men-optimal one.")
            return std::string("Diese Instanz hat %1, die vom männeroptimalen aus über %2 erreicht werden.");
        if (text == "%1 stable matchings")
            return std::string("%1 stabile Matchings");
        if (text == "%1 rotations")
            return std::string("%1 Rotationen");
        return text;
    });
    const std::string german = stableCountText(stable);
    setWordingTranslator({});
    EXPECT_EQ(german, "Diese Instanz hat 4 stabile Matchings, die vom männeroptimalen aus über 3 Rotationen erreicht werden.");
    EXPECT_EQ(stableCountText(stable),
              "This instance has 4 stable matchings, reached through 3 rotations from the men-optimal one.");
}

} // namespace
} // namespace stablematch
