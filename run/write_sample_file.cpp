#include "run/write_sample_file.h"

#include "datafile/safe_file.h"
#include "datafile/sample_file.h"
#include "run/run_host.h"

#include <string>

namespace stablematch {

bool writeSampleFile(RunHost& host, const std::filesystem::path& folder, OtherSampleFile other)
{
    // The name is checked before the question, and the temporary file is made only after it,
    // so that a program ended while the question is open leaves nothing behind. The file is
    // started before the explanation appears, so that the box is shown only for a file that
    // can be written; a failure after it is reported all the same.
    const std::filesystem::path path = folder / SampleFileName;
    if (Expected<void> writable = checkWritableTarget(path); !writable) {
        host.reportProblem(writable.error().message);
        return false;
    }
    if (other == OtherSampleFile::Ask && sampleFileContent(path) == SampleFileContent::Other) {
        if (host.askOkCancel(std::string(SampleFileName) + " in " + folderNameOf(path)
                                 + " holds other data. Replace it with the sample?",
                             "Replace sample.txt?", Answer::Cancel)
            != Answer::Ok)
            return false;
    }
    Expected<SafeFile> file = SafeFile::open(path);
    if (!file) {
        host.reportProblem(file.error().message);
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
