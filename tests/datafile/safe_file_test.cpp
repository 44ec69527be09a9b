#include "datafile/safe_file.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace stablematch {
namespace {

using testing::readWholeFile;
using testing::TempFolder;

std::size_t entriesIn(const std::filesystem::path& folder)
{
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

// What stands at the target before the write, and what the writer must make of it.
struct Target {
    std::string name;
    std::function<std::filesystem::path(const TempFolder&)> make;
    std::string problem; // the end of the message, or empty when the write succeeds
};

void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }

class SafeFileTarget : public ::testing::TestWithParam<Target> {};

TEST_P(SafeFileTarget, WritesOnlyToAPlainFileAndOtherwiseChangesNothing)
{
    TempFolder folder;
    const std::filesystem::path path = GetParam().make(folder);
    const std::size_t before = entriesIn(folder.path());
    const Expected<void> written = writeFileSafely(path, "new content\n");
    if (GetParam().problem.empty()) {
        ASSERT_TRUE(written) << written.error().message;
        EXPECT_EQ(readWholeFile(path), "new content\n");
        return;
    }
    ASSERT_FALSE(written);
    const std::string name = path.filename().string();
    EXPECT_EQ(written.error().message, "Cannot write " + name + " in " + path.parent_path().string() + ": " + GetParam().problem
                                           + ". Any earlier " + name + " there is unchanged.");
    EXPECT_EQ(entriesIn(folder.path()), before) << "no temporary file is left behind";
    if (std::filesystem::exists(folder.path() / "precious")) {
        EXPECT_EQ(readWholeFile(folder.path() / "precious"), "precious");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Targets, SafeFileTarget,
    ::testing::Values(
        Target{"NewFile", [](const TempFolder& f) { return f.path() / "out.csv"; }, ""},
        Target{"EarlierFile", [](const TempFolder& f) { return std::filesystem::path(f.write("out.csv", "old")); }, ""},
        Target{"SymbolicLinkToAFile",
               [](const TempFolder& f) {
                   f.write("precious", "precious");
                   std::filesystem::create_symlink(f.path() / "precious", f.path() / "out.png");
                   return f.path() / "out.png";
               },
               "it is a symbolic link, and the program never writes through one; give the name of the file it points to"},
        Target{"SymbolicLinkToADevice",
               [](const TempFolder& f) {
                   std::filesystem::create_symlink("/dev/null", f.path() / "x.png");
                   return f.path() / "x.png";
               },
               "it is a symbolic link, and the program never writes through one; give the name of the file it points to"},
        Target{"Pipe",
               [](const TempFolder& f) {
                   ::mkfifo((f.path() / "pipe.csv").c_str(), 0600);
                   return f.path() / "pipe.csv";
               },
               "it is a device, pipe or socket, not a regular file; choose another name"},
        Target{"Folder",
               [](const TempFolder& f) {
                   std::filesystem::create_directory(f.path() / "results.txt");
                   return f.path() / "results.txt";
               },
               "Is a directory (give the name of a file, not of a folder)"},
        Target{"MissingFolder", [](const TempFolder& f) { return f.path() / "missing" / "out.csv"; },
               "No such file or directory (the folder is not there; create it or choose another)"},
        Target{"NameTooLong", [](const TempFolder& f) { return f.path() / (std::string(300, 'x') + ".csv"); },
               "File name too long (choose a shorter name)"}),
    [](const ::testing::TestParamInfo<Target>& row) { return row.param.name; });

// A working folder removed under the program cannot be asked for its name, and "in ." would
// say nothing: the message names the folder and what became of it.
TEST(SafeFile, NamesAWorkingFolderThatWasRemoved)
{
    TempFolder folder;
    const std::filesystem::path gone = folder.path() / "gone";
    std::filesystem::create_directory(gone);
    const testing::CurrentFolder inGone(gone);
    std::filesystem::remove(gone);
    EXPECT_EQ(folderNameOf("out.csv"), gone.string());
    const Expected<void> written = writeFileSafely("out.csv", "rows\n");
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().message, "Cannot write out.csv: the working folder " + gone.string()
                                           + " was removed. Change to a folder that exists and try again.");
}

TEST(SafeFile, RefusesADeviceByName)
{
    const Expected<void> check = checkWritableTarget("/dev/null");
    ASSERT_FALSE(check);
    EXPECT_EQ(check.error().message, "Cannot write null in /dev: it is a device, pipe or socket, not a regular file; "
                                     "choose another name. Any earlier null there is unchanged.");
}

TEST(SafeFile, StreamsIntoATemporaryFileThatTakesTheNameOnlyOnCommit)
{
    TempFolder folder;
    const std::string path = folder.write("runs.csv", "earlier");
    ::chmod(path.c_str(), 0640);
    {
        Expected<SafeFile> file = SafeFile::open(path);
        ASSERT_TRUE(file);
        ASSERT_TRUE(file->write("a,b\n"));
        ASSERT_TRUE(file->write("1,2\n"));
        EXPECT_EQ(readWholeFile(file->temporaryPath()), "a,b\n1,2\n") << "rows are on disk as they are written";
        EXPECT_EQ(readWholeFile(path), "earlier");
    } // dropped without commit, as after a failure
    EXPECT_EQ(readWholeFile(path), "earlier");
    EXPECT_EQ(entriesIn(folder.path()), 1u);

    Expected<SafeFile> file = SafeFile::open(path);
    ASSERT_TRUE(file);
    ASSERT_TRUE(file->write("done\n"));
    ASSERT_TRUE(file->commit());
    EXPECT_EQ(readWholeFile(path), "done\n");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u) << "a replaced file keeps its permissions";
    EXPECT_EQ(entriesIn(folder.path()), 1u);
}

// The lock tells a live writer's temporary file from one a killed writer left: held from
// open until the file has its name, by this process or any other.
TEST(SafeFile, LocksItsTemporaryFileWhileItLives)
{
    TempFolder folder;
    const auto path = folder.path() / "runs.csv";
    const std::string left = folder.write(".runs.csv.tmpabc123", "rows of a killed run\n");
    folder.write(".runs.csv.tmpabc12", "not one of its names\n");
    folder.write(".other.csv.tmpabc123", "another file's\n");
    std::filesystem::create_symlink(left, folder.path() / ".runs.csv.tmplink00");
    Expected<SafeFile> file = SafeFile::open(path);
    ASSERT_TRUE(file);
    std::vector<std::filesystem::path> found = temporaryFilesOf(path);
    std::sort(found.begin(), found.end());
    std::vector<std::filesystem::path> expected{left, file->temporaryPath()};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected);
    EXPECT_TRUE(isBeingWritten(file->temporaryPath()));
    EXPECT_FALSE(isBeingWritten(left));
    ASSERT_TRUE(file->commit());
    EXPECT_FALSE(isBeingWritten(path)) << "the lock goes once the file has its name";
    EXPECT_EQ(temporaryFilesOf(path), std::vector<std::filesystem::path>{left});
}

// A write that fails (a file-size limit stands in for a full disk) fails the commit the same
// way; what was written before it is kept when asked, and the message says where.
TEST(SafeFile, KeepsWhatWasWrittenBeforeAWriteFailed)
{
    for (const auto ifFails : {SafeFile::IfCommitFails::Keep, SafeFile::IfCommitFails::Remove}) {
        TempFolder folder;
        Expected<SafeFile> file = SafeFile::open(folder.path() / "runs.csv", ifFails);
        ASSERT_TRUE(file);
        const auto temporary = file->temporaryPath();
        ASSERT_TRUE(file->write("n,trial\n5,0\n"));
        const auto ignored = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit small{16, limit.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &small);
        const Expected<void> written = file->write("6,1\n7,2\n");
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, ignored);
        ASSERT_FALSE(written);
        const Expected<void> committed = file->commit();
        ASSERT_FALSE(committed);
        EXPECT_TRUE(committed.error().message.starts_with(written.error().message)) << committed.error().message;
        EXPECT_EQ(file->kept(), ifFails == SafeFile::IfCommitFails::Keep);
        file = fail("dropped");
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "runs.csv"));
        if (ifFails == SafeFile::IfCommitFails::Keep) {
            EXPECT_TRUE(committed.error().message.ends_with(" What was written is kept in " + temporary.string() + "."))
                << committed.error().message;
            EXPECT_EQ(readWholeFile(temporary), "n,trial\n5,0\n6,1\n");
        } else {
            EXPECT_FALSE(std::filesystem::exists(temporary));
        }
    }
}

// A temporary file that something else removed: the message says so, and does not blame the
// folder, which is still there.
TEST(SafeFile, SaysWhenItsTemporaryFileWasRemovedMeanwhile)
{
    TempFolder folder;
    Expected<SafeFile> file = SafeFile::open(folder.path() / "runs.csv", SafeFile::IfCommitFails::Keep);
    ASSERT_TRUE(file);
    ASSERT_TRUE(file->write("n,trial\n5,0\n"));
    std::filesystem::remove(file->temporaryPath());
    const Expected<void> committed = file->commit();
    ASSERT_FALSE(committed);
    EXPECT_NE(committed.error().message.find("Its temporary file " + file->temporaryPath().string()
                                             + " was removed by another program while this one ran, and what was "
                                               "written went with it."),
              std::string::npos)
        << committed.error().message;
}

TEST(SafeFile, TakesAnyNameTheSystemAllows)
{
    TempFolder folder;
    const auto path = folder.path() / (std::string(250, 'r') + ".csv"); // 254 characters
    ASSERT_TRUE(writeFileSafely(path, "rows\n"));
    EXPECT_EQ(readWholeFile(path), "rows\n");
}

TEST(SafeFile, ANewFileGetsTheUsualPermissionsLessTheUmask)
{
    TempFolder folder;
    const mode_t before = ::umask(027);
    const Expected<void> written = writeFileSafely(folder.path() / "new.csv", "x");
    ::umask(before);
    ASSERT_TRUE(written);
    struct stat info {};
    ASSERT_EQ(::stat((folder.path() / "new.csv").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(SafeFile, RefusesAFileTheUserMayNotWrite)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not apply to root";
    TempFolder folder;
    const std::string path = folder.write("ro.csv", "mine");
    ::chmod(path.c_str(), 0444);
    const Expected<void> written = writeFileSafely(path, "theirs");
    ASSERT_FALSE(written);
    EXPECT_NE(written.error().message.find("read-only for you"), std::string::npos) << written.error().message;
    EXPECT_EQ(readWholeFile(path), "mine");
}

// Work that cannot take its name at the end (the name became a link meanwhile) is kept when
// asked, and the message says where; otherwise it is removed.
TEST(SafeFile, KeepsTheWorkWhenItCannotTakeItsNameAndSaysWhere)
{
    for (const auto ifFails : {SafeFile::IfCommitFails::Keep, SafeFile::IfCommitFails::Remove}) {
        TempFolder folder;
        const auto path = folder.path() / "runs.csv";
        Expected<SafeFile> file = SafeFile::open(path, ifFails);
        ASSERT_TRUE(file);
        ASSERT_TRUE(file->write("n,trial\n5,0\n"));
        const auto temporary = file->temporaryPath();
        std::filesystem::create_symlink("/dev/null", path);
        const Expected<void> committed = file->commit();
        ASSERT_FALSE(committed);
        EXPECT_TRUE(isBeingWritten(temporary)) << "locked while its writer lives";
        file = fail("dropped");
        EXPECT_FALSE(isBeingWritten(temporary)) << "and no longer once it is gone";
        EXPECT_EQ(std::filesystem::read_symlink(path), "/dev/null");
        if (ifFails == SafeFile::IfCommitFails::Keep) {
            EXPECT_NE(committed.error().message.find("What was written is kept in " + temporary.string() + "."),
                      std::string::npos)
                << committed.error().message;
            EXPECT_EQ(readWholeFile(temporary), "n,trial\n5,0\n");
        } else {
            EXPECT_FALSE(std::filesystem::exists(temporary));
        }
    }
}

} // namespace
} // namespace stablematch
