#include "run/write_sample_file.h"

#include "datafile/safe_file.h"
#include "datafile/sample_file.h"
#include "run/run_host.h"

#include <fstream>
#include <string>

namespace stablematch {

namespace {

// Whether path is a file that holds something other than the sample. A file that cannot be
// read counts as other: replacing it should not go unasked.
bool holdsOtherThanSample(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return false;
    const std::string sample = sampleFileText();
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return true;
    std::string content(sample.size() + 1, '\0'); // one more: a longer file differs
    in.read(content.data(), static_cast<std::streamsize>(content.size()));
    content.resize(static_cast<std::size_t>(in.gcount()));
    return content != sample;
}

} // namespace

bool writeSampleFile(RunHost& host, const std::filesystem::path& folder, OtherSampleFile other)
{
    // The file is started before the explanation appears, so that the box is shown only for
    // a file that can be written; a failure after it is reported all the same.
    const std::filesystem::path path = folder / SampleFileName;
    Expected<SafeFile> file = SafeFile::open(path);
    if (!file) {
        host.reportProblem(file.error().message);
        return false;
    }
    if (other == OtherSampleFile::Ask && holdsOtherThanSample(path)) {
        const std::string where = std::filesystem::absolute(folder).lexically_normal().string();
        if (host.askOkCancel(std::string(SampleFileName) + " in " + where
                                 + " holds other data. Replace it with the sample?",
                             "Replace sample.txt?")
            != Answer::Ok)
            return false;
    }
    host.showMessage("First number in file: sample.txt is the matrix size,n, followed by the data for first "
                     "and second matrix",
                     "The file name is Sample.txt");
    Expected<void> written = file->write(sampleFileText());
    if (written)
        written = file->commit();
    if (!written)
        host.reportProblem(written.error().message);
    return written.has_value();
}

} // namespace stablematch
