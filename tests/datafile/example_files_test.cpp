/*
 * Checks that each bundled example data file loads and shows what its description claims. The test
 * walks the entries of exampleFiles, loads each one from the folder that findExampleFolder picks,
 * and analyses it at that example's own swap limit. It then hands the analysis to the check in a
 * table that is keyed by file name. A second test pins how the folder is chosen from a list of
 * candidates, and where an installed copy is looked for. The claims table is built once, and the
 * first test also counts that no claim went unused.
 */
#include "analysis/instance_analysis.h"
#include "datafile/example_files.h"
#include "datafile/preference_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace stablematch {
namespace {

// Ties one example file, by its name, to the assertions its analysis must pass. The test finds a
// claim by this name, not by its position in the table.
struct Claim {
    const char* file;
    std::function<void(const InstanceAnalysis&)> check;
};

// What each example's sentence says about it, checked with the engine and the analysis core
// at the example's own swap limit.
const std::vector<Claim>& claims()
{
    // A function-local static is built once, on the first call. Every call to claims() in the test
    // therefore returns the same vector, so iterators taken from separate calls can be compared.
    static const std::vector<Claim> table{
        {"swaps-cycle.txt",
         [](const InstanceAnalysis& a) {
             // An ASSERT inside the lambda returns only from the lambda. If there is no cycle, the
             // next line, which dereferences it, is skipped and the test carries on.
             ASSERT_TRUE(a.swapMethod.run.cycle.has_value());
             // The cycle must begin before the swap limit, so it is reached within the swaps the
             // example allows.
             EXPECT_LT(a.swapMethod.run.cycle->start, a.maxSwaps);
         }},
        {"many-stable.txt",
         [](const InstanceAnalysis& a) {
             EXPECT_EQ(a.stableMatchings.count, 16U);
             EXPECT_EQ(a.stableMatchings.rotations, 4);
         }},
        {"unique-stable.txt",
         [](const InstanceAnalysis& a) {
             EXPECT_EQ(a.stableMatchings.count, 1U);
             EXPECT_TRUE(a.swapMethod.stable);
         }},
        {"swaps-end-unstable.txt",
         [](const InstanceAnalysis& a) {
             EXPECT_FALSE(a.swapMethod.run.cycle.has_value());
             EXPECT_EQ(a.swapMethod.run.stoppedBy, SwapStop::NoSwapLeft);
             EXPECT_FALSE(a.swapMethod.stable);
         }},
        {"swaps-end-other-stable.txt",
         [](const InstanceAnalysis& a) {
             EXPECT_TRUE(a.swapMethod.stable);
             // The run ends stable, yet on a different matching than Gale–Shapley's, so the swaps
             // reached another stable matching.
             EXPECT_NE(a.swapMethod.run.matching, a.galeShapley.matching);
         }},
        {"knuth-4x4.txt", [](const InstanceAnalysis& a) { EXPECT_EQ(a.stableMatchings.count, 10U); }},
        {"rounds-and-rejections.txt",
         [](const InstanceAnalysis& a) {
             EXPECT_EQ(a.stableMatchings.count, 4U);
             EXPECT_GT(a.galeShapley.proposals, a.galeShapley.acceptedProposals); // some offers turned down
         }},
        {"three-knuth-blocks.txt",
         [](const InstanceAnalysis& a) {
             EXPECT_EQ(a.stableMatchings.count, 1000U);
             EXPECT_TRUE(a.stableMatchings.complete);
         }},
    };
    return table;
}

// Every example is a data file the window's run loads, found from the build tree, with a
// claim checked here; no claim lacks an example.
TEST(ExampleFiles, LoadAndShowWhatTheySay)
{
    // Called with an empty argument, exampleFolderCandidates gives the build-tree candidates.
    // Without a folder nothing below can run, so the test stops here.
    const std::optional<std::filesystem::path> folder = findExampleFolder(exampleFolderCandidates({}));
    ASSERT_TRUE(folder.has_value());
    std::set<std::string> checked;
    for (const ExampleFile& example : exampleFiles()) {
        SCOPED_TRACE(example.file);
        EXPECT_FALSE(example.shows.empty());
        EXPECT_FALSE(example.hint.empty());
        const Expected<Instance> instance = loadPreferenceFile((*folder / example.file).string(), MaxPeople);
        ASSERT_TRUE(instance.has_value()) << instance.error().message;
        // The next assertion fails any example that has no claim.
        const auto claim = std::find_if(claims().begin(), claims().end(), [&](const Claim& c) { return c.file == example.file; });
        ASSERT_NE(claim, claims().end());
        claim->check(analyseInstance(*instance, example.maxSwaps));
        checked.insert(example.file);
    }
    // Each name in checked was matched to a claim. So an equal count means every claim met an
    // example, as long as no two claims share a file name.
    EXPECT_EQ(checked.size(), claims().size());
}

TEST(ExampleFiles, FolderIsTheFirstCandidateHoldingEveryFile)
{
    // Calling .value() throws if no folder is found, and gtest reports that as a failure of this
    // test.
    const std::filesystem::path source = findExampleFolder(exampleFolderCandidates({})).value();
    const std::filesystem::path missing = source / "no-such-folder";
    // The missing first candidate is passed over in favour of the next one that holds the files.
    // With no usable candidate, or with no candidates at all, the result is empty.
    EXPECT_EQ(findExampleFolder({missing, source}), source);
    EXPECT_EQ(findExampleFolder({missing}), std::nullopt);
    EXPECT_EQ(findExampleFolder({}), std::nullopt);
    // Installed beside the program: bin/../share/stablematch/examples.
    EXPECT_EQ(exampleFolderCandidates("/opt/sm/bin").front(), std::filesystem::path("/opt/sm/share/stablematch/examples"));
}

} // namespace
} // namespace stablematch
