#include "datafile/sample_file.h"

#include "datafile/preference_file.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace stablematch {
namespace {

using testing::readWholeFile;
using testing::TempFolder;

TEST(SampleFile, HoldsSevenLinesWithCarriageReturnsThatReadBackAsTheSampleInstance)
{
    TempFolder folder;
    const auto path = folder.path() / "sample.txt";
    ASSERT_TRUE(writeSampleText(path));
    EXPECT_EQ(readWholeFile(path), "3\r\n2 3 1\r\n1 2 3\r\n3 2 1\r\n1 3 2\r\n2 3 1\r\n1 2 3\r\n");
    const Expected<Instance> loaded = loadPreferenceFile(path.string());
    ASSERT_TRUE(loaded) << loaded.error().message;
    EXPECT_EQ(loaded->n, 3);
}

TEST(SampleFile, WritingTwiceLeavesOneFileAndNoTemporaries)
{
    TempFolder folder;
    const auto path = folder.path() / "sample.txt";
    folder.write("sample.txt", "an older, longer file that must be replaced completely\n");
    ASSERT_TRUE(writeSampleText(path));
    ASSERT_TRUE(writeSampleText(path));
    EXPECT_EQ(readWholeFile(path), sampleFileText());
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path()))
        ++files;
    EXPECT_EQ(files, 1);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_TRUE(info.st_mode & S_IRGRP) << "readable like any file the user creates";
}

TEST(SampleFile, AFolderInTheWayIsReportedAndLeftAlone)
{
    TempFolder folder;
    const auto path = folder.path() / "sample.txt";
    std::filesystem::create_directory(path);
    folder.write("sample.txt/keep.txt", "mine");
    const Expected<void> result = writeSampleText(path);
    ASSERT_FALSE(result);
    EXPECT_NE(result.error().message.find("Cannot write "), std::string::npos) << result.error().message;
    EXPECT_EQ(readWholeFile(path / "keep.txt"), "mine");
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path()))
        ++entries;
    EXPECT_EQ(entries, 1) << "no temporary file is left behind";
}

TEST(SampleFile, AReadOnlyFolderIsReportedAndTheEarlierFileKept)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not apply to root";
    TempFolder folder;
    const auto path = folder.path() / "sample.txt";
    folder.write("sample.txt", "earlier");
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const Expected<void> result = writeSampleText(path);
    EXPECT_FALSE(result);
    EXPECT_EQ(readWholeFile(path), "earlier");
}

} // namespace
} // namespace stablematch
