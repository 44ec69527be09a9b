#include "cli/sample_command.h"

#include "cli/console_host.h"
#include "datafile/safe_file.h"
#include "datafile/sample_file.h"
#include "run/write_sample_file.h"
#include "text/number_text.h"

#include <algorithm>
#include <cctype>
#include <istream>
#include <ostream>
#include <string>

namespace stablematch {

namespace {

// "y" or "yes" in any case, with blanks around; anything else, an empty line and the end of
// input mean no.
bool saysYes(std::istream& answers)
{
    std::string line;
    if (!std::getline(answers, line))
        return false;
    std::string answer(trimmed(line));
    std::transform(answer.begin(), answer.end(), answer.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return answer == "y" || answer == "yes";
}

} // namespace

int runSampleCommand(bool replace, std::ostream& out, std::ostream& err, std::istream* answers)
{
    const std::filesystem::path path = SampleFileName;
    if (const Expected<void> target = checkWritableTarget(path); !target) {
        err << target.error().message << '\n';
        return 1;
    }
    const std::string named = std::string(SampleFileName) + " in " + folderNameOf(path);
    switch (sampleFileContent(path)) {
    case SampleFileContent::Sample:
        err << named << " already holds the sample: nothing to do.\n";
        return 0;
    case SampleFileContent::Other:
        if (replace)
            break;
        if (answers == nullptr) {
            err << named
                << " holds other data, so it was left as it is. To replace it with the sample, run "
                   "stablematch-cli --sample --replace.\n";
            return 1;
        }
        err << named << " holds other data. Replace it with the sample? [y/N] " << std::flush;
        if (!saysYes(*answers)) {
            err << "Left " << SampleFileName << " as it is.\n";
            return 0;
        }
        break;
    case SampleFileContent::Nothing:
        break;
    }
    ConsoleHost host("", "", "", out, err);
    return writeSampleFile(host, ".", OtherSampleFile::Replace) ? 0 : 1;
}

} // namespace stablematch
