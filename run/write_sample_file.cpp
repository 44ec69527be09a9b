#include "run/write_sample_file.h"

#include "datafile/sample_file.h"
#include "run/run_host.h"

namespace stablematch {

bool writeSampleFile(RunHost& host, const std::filesystem::path& folder)
{
    host.showMessage("First number in file: sample.txt is the matrix size,n, followed by the data for first "
                     "and second matrix",
                     "The file name is Sample.txt");
    const WriteResult result = writeSampleText(folder / SampleFileName);
    if (!result.ok())
        host.reportProblem(result.error);
    return result.ok();
}

} // namespace stablematch
