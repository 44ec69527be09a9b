/*
 * Checks writeSampleFile against a fresh TempFolder through a TestHost that records problems,
 * messages and questions and plays back scripted answers. Each test then inspects the file bytes
 * and what the host saw. It also counts folder entries to show that no temporary file is left
 * behind or made too early.
 */
#include "run/write_sample_file.h"

#include "datafile/preference_file.h"
#include "datafile/sample_file.h"
#include "support/temp_folder.h"
#include "support/test_host.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace stablematch {
namespace {

using testing::readWholeFile;
using testing::TempFolder;
using testing::TestHost;

// Counts only the folder's own entries, files and subfolders alike, without descending into them.
// The tests expect 1 when only sample.txt remains.
int entriesIn(const std::filesystem::path& folder)
{
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++entries;
    return entries;
}

TEST(SampleFileWriting, HoldsSevenLinesWithCarriageReturnsThatReadBackAsTheSampleInstance)
{
    TempFolder folder;
    TestHost host;
    ASSERT_TRUE(writeSampleFile(host, folder.path())) << (host.problems.empty() ? "" : host.problems.front());
    const auto path = folder.path() / "sample.txt";
    EXPECT_EQ(readWholeFile(path), "3\r\n2 3 1\r\n1 2 3\r\n3 2 1\r\n1 3 2\r\n2 3 1\r\n1 2 3\r\n");
    // Reading the file back through loadPreferenceFile shows that the loader accepts the CRLF line
    // endings and sees n = 3.
    const Expected<Instance> loaded = loadPreferenceFile(path.string());
    ASSERT_TRUE(loaded) << loaded.error().message;
    EXPECT_EQ(loaded->n, 3);
    EXPECT_EQ(host.messages.size(), 1U) << "the explanation";
}

TEST(SampleFileWriting, WritingTwiceLeavesOneFileAndNoTemporaries)
{
    TempFolder folder;
    const auto path = folder.path() / "sample.txt";
    // The older content is longer than the sample, so any tail left over from it would show in the
    // byte comparison below.
    folder.write("sample.txt", "an older, longer file that must be replaced completely\n");
    TestHost host;
    ASSERT_TRUE(writeSampleFile(host, folder.path(), OtherSampleFile::Replace));
    // The second write meets the file the first one made. With Replace, no question may be asked,
    // and host.questions checks that.
    ASSERT_TRUE(writeSampleFile(host, folder.path(), OtherSampleFile::Replace));
    EXPECT_TRUE(host.questions.empty());
    EXPECT_EQ(readWholeFile(path), sampleFileText());
    EXPECT_EQ(entriesIn(folder.path()), 1);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_TRUE(info.st_mode & S_IRGRP) << "readable like any file the user creates";
}

TEST(SampleFileWriting, AsksBeforeMakingItsTemporaryFileAndReplacesOnlyOnOk)
{
    // Each answer runs against a fresh folder holding a user's file: only Ok may replace it, and
    // Cancel must leave "MINE\n" as it was.
    for (const Answer answer : {Answer::Cancel, Answer::Ok}) {
        TempFolder folder;
        folder.write("sample.txt", "MINE\n");
        TestHost host;
        host.answers = {answer};
        int entriesWhileAsked = 0;
        // The callback runs while the question is pending, so the count taken here shows whether a
        // temporary file exists at that moment.
        host.onQuestion = [&] { entriesWhileAsked = entriesIn(folder.path()); };
        EXPECT_EQ(writeSampleFile(host, folder.path(), OtherSampleFile::Ask), answer == Answer::Ok);
        ASSERT_EQ(host.questions.size(), 1U);
        EXPECT_EQ(host.escapeAnswers[0], Answer::Cancel) << "Escape keeps the file that is there";
        EXPECT_EQ(entriesWhileAsked, 1) << "no temporary file while the question is open";
        EXPECT_EQ(readWholeFile(folder.path() / "sample.txt"), answer == Answer::Ok ? sampleFileText() : "MINE\n");
        EXPECT_EQ(entriesIn(folder.path()), 1);
    }
}

TEST(SampleFileWriting, AFolderInTheWayIsReportedAndLeftAlone)
{
    TempFolder folder;
    const auto path = folder.path() / "sample.txt";
    // A directory named sample.txt, with a file inside it, blocks the write. The writer must
    // neither remove it nor leave a temporary file beside it.
    std::filesystem::create_directory(path);
    folder.write("sample.txt/keep.txt", "mine");
    TestHost host;
    ASSERT_FALSE(writeSampleFile(host, folder.path(), OtherSampleFile::Replace));
    ASSERT_EQ(host.problems.size(), 1U);
    EXPECT_NE(host.problems.front().find("Cannot write "), std::string::npos) << host.problems.front();
    EXPECT_TRUE(host.messages.empty()) << "no explanation of a file that was not written";
    EXPECT_EQ(readWholeFile(path / "keep.txt"), "mine");
    EXPECT_EQ(entriesIn(folder.path()), 1) << "no temporary file is left behind";
}

TEST(SampleFileWriting, AReadOnlyFolderIsReportedAndTheEarlierFileKept)
{
    // Root is not held back by the folder's missing write bit, so the write would succeed and the
    // test would prove nothing.
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not apply to root";
    TempFolder folder;
    const auto path = folder.path() / "sample.txt";
    folder.write("sample.txt", "earlier");
    // Read and search only, with no write bit, so no entry can be created or renamed in the
    // folder.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    TestHost host;
    EXPECT_FALSE(writeSampleFile(host, folder.path(), OtherSampleFile::Replace));
    EXPECT_EQ(host.problems.size(), 1U);
    EXPECT_EQ(readWholeFile(path), "earlier");
}

} // namespace
} // namespace stablematch
