#include "run/write_sample_file.h"

#include "datafile/safe_file.h"
#include "datafile/sample_file.h"
#include "run/run_host.h"

namespace stablematch {

bool writeSampleFile(RunHost& host, const std::filesystem::path& folder)
{
    // The file is started before the explanation appears, so that the box is shown only for
    // a file that can be written; a failure after it is reported all the same.
    Expected<SafeFile> file = SafeFile::open(folder / SampleFileName);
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
