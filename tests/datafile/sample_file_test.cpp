/*
 * Checks how sampleFileContent classifies whatever sits at a folder's sample.txt: Nothing when no
 * entry exists, Sample for a file written with exactly sampleFileText(), and Other for every near
 * miss, directory or link. Each row's lambda prepares a fresh TempFolder, and the single
 * parameterized test compares the result with the row's expected value.
 */
#include "datafile/sample_file.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <functional>

namespace stablematch {
namespace {

using testing::TempFolder;

struct ContentCase {
    std::string name;
    std::function<void(const TempFolder&)> make; // puts something at sample.txt's place, or not
    SampleFileContent content;
};

// gtest prints a parameter through this overload, so failure messages show the row's name instead
// of the raw bytes of a struct holding a std::function.
void PrintTo(const ContentCase& row, std::ostream* out) { *out << row.name; }

class SampleFilePlace : public ::testing::TestWithParam<ContentCase> {};

// Only the sample's exact bytes count as the sample: a replacement of anything else must be
// asked for, and nothing of the user's may pass for the sample.
TEST_P(SampleFilePlace, TellsTheSampleFromAnythingElse)
{
    // A new folder for every row keeps one case's entries from leaking into the next.
    TempFolder folder;
    GetParam().make(folder);
    EXPECT_EQ(sampleFileContent(folder.path() / "sample.txt"), GetParam().content);
}

// The last argument names each instance after its row, so row names must be unique identifiers,
// and a filter such as Places/SampleFilePlace.TellsTheSampleFromAnythingElse/Empty runs one case.
INSTANTIATE_TEST_SUITE_P(
    Places, SampleFilePlace,
    ::testing::Values(
        ContentCase{"NoFile", [](const TempFolder&) {}, SampleFileContent::Nothing},
        ContentCase{"TheSample", [](const TempFolder& f) { f.write("sample.txt", sampleFileText()); }, SampleFileContent::Sample},
        ContentCase{"Empty", [](const TempFolder& f) { f.write("sample.txt", ""); }, SampleFileContent::Other},
        ContentCase{"UsersOwn", [](const TempFolder& f) { f.write("sample.txt", "MINE\n"); }, SampleFileContent::Other},
        ContentCase{"SampleCutShort", [](const TempFolder& f) { f.write("sample.txt", sampleFileText().substr(0, 20)); },
                    SampleFileContent::Other},
        ContentCase{"SampleAndMore", [](const TempFolder& f) { f.write("sample.txt", sampleFileText() + "4"); },
                    SampleFileContent::Other},
        ContentCase{"SameValuesOtherLineEnds",
                    [](const TempFolder& f) { f.write("sample.txt", "3\n2 3 1\n1 2 3\n3 2 1\n1 3 2\n2 3 1\n1 2 3\n"); },
                    SampleFileContent::Other},
        ContentCase{"AFolder", [](const TempFolder& f) { std::filesystem::create_directory(f.path() / "sample.txt"); },
                    SampleFileContent::Other},
        ContentCase{"LinkToTheSample",
                    [](const TempFolder& f) {
                        f.write("real.txt", sampleFileText());
                        // The relative target resolves against the link's own folder, so the link
                        // reaches real.txt with the exact sample bytes, yet the row still expects
                        // Other.
                        std::filesystem::create_symlink("real.txt", f.path() / "sample.txt");
                    },
                    SampleFileContent::Other}),
    [](const ::testing::TestParamInfo<ContentCase>& row) { return row.param.name; });

} // namespace
} // namespace stablematch
