/*
 * Tests the instance writer against the preference-file reader. The sample instance must be
 * written back as exactly the sample text. Random instances of sizes 1, 12 and MaxPeople must go
 * to disk and read back as equal instances. A folder standing at the target path must make the
 * write fail, with a message, while the folder stays.
 */
#include "datafile/instance_file_writer.h"

#include "datafile/preference_file.h"
#include "datafile/sample_file.h"
#include "engine/random_instance.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace stablematch {
namespace {

using testing::readWholeFile;
using testing::TempFolder;

// Builds the instance from a fixed seed through RandomGenerator::reproducible, so a given n and
// seed give the same instance on every run.
Instance randomInstance(int n, std::uint64_t seed)
{
    auto tables = std::make_unique<PreferenceTables>();
    auto generator = RandomGenerator::reproducible(seed);
    generateRandomInstance(*tables, n, generator);
    tables->n = n;
    return instanceOf(*tables);
}

TEST(InstanceFileWriter, TheSampleInstanceIsWrittenExactlyAsSampleTxt)
{
    // The sample text is read and then written again. The test holds only if writing gives back
    // every byte of that text.
    const Expected<Instance> sample = readPreferenceText(sampleFileText(), "sample.txt");
    ASSERT_TRUE(sample) << sample.error().message;
    EXPECT_EQ(instanceFileText(*sample), sampleFileText());
}

struct RoundTrip {
    std::string name;
    int n;
};

void PrintTo(const RoundTrip& row, std::ostream* out) { *out << row.name; }

class InstanceFileRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

// What Save instance writes, RUN reads back as the very same instance, from the smallest
// size to the largest (three-digit ranks).
TEST_P(InstanceFileRoundTrip, ReadsBackAsTheSameInstance)
{
    const Instance instance = randomInstance(GetParam().n, 7);
    TempFolder folder;
    const auto path = folder.path() / "saved.txt";
    ASSERT_TRUE(writeInstanceFile(path, instance));
    const std::string text = readWholeFile(path);
    EXPECT_EQ(text, instanceFileText(instance));
    // The instance is written as n on its own line, then one line per matrix row on each side. For
    // example, n = 12 gives 1 + 12 + 12 = 25 newlines.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2 * instance.n + 1) << "n, then one row a line";
    const Expected<Instance> loaded = loadPreferenceFile(path.string());
    ASSERT_TRUE(loaded) << loaded.error().message;
    EXPECT_EQ(*loaded, instance);
}

INSTANTIATE_TEST_SUITE_P(Sizes, InstanceFileRoundTrip,
                         ::testing::Values(RoundTrip{"OneByOne", 1}, RoundTrip{"TwelveByTwelve", 12},
                                           RoundTrip{"LargestSize", MaxPeople}),
                         [](const ::testing::TestParamInfo<RoundTrip>& row) { return row.param.name; });

TEST(InstanceFileWriter, AFolderInTheWayIsReportedAndLeftAlone)
{
    TempFolder folder;
    const auto path = folder.path() / "saved.txt";
    // A folder is created where the file should go, so the write must fail.
    std::filesystem::create_directory(path);
    const Expected<void> written = writeInstanceFile(path, randomInstance(3, 1));
    ASSERT_FALSE(written);
    // Only the start of the message is checked, since the folder path inside it changes from run
    // to run.
    EXPECT_NE(written.error().message.find("Cannot write saved.txt in "), std::string::npos) << written.error().message;
    // The failed write must neither remove nor replace the folder.
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

} // namespace
} // namespace stablematch
