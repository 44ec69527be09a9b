// Arbitrary files read back as an experiment's CSV, as --resume and merge read them. Beyond
// not crashing: a refusal names the file; the rows are read in order and no more of them
// than the experiment the first line names has; and reading ends.
#include "cli/experiment_csv_reader.h"
#include "fuzz/fuzz_check.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

using stablematch::fuzzing::check;

const std::string& fileName()
{
    static const std::string name = "/tmp/stablematch-fuzz-" + std::to_string(::getpid()) + ".csv";
    return name;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::FILE* file = std::fopen(fileName().c_str(), "wb");
    if (file == nullptr)
        return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    auto reader = stablematch::ExperimentCsvReader::open(fileName());
    if (!reader) {
        check(reader.error().message.find(fileName()) != std::string::npos, "a refusal that does not name the file");
        return 0;
    }
    const std::size_t planned = reader->plan().shardInstanceCount();
    for (std::size_t rows = 0;; ++rows) {
        const auto row = reader->next();
        if (!row) {
            check(row.error().message.starts_with(fileName()), "a bad row's message does not name the file");
            return 0;
        }
        if (!*row)
            return 0;
        check(rows < planned, "more rows than the experiment has");
        check(reader->rowsRead() == rows + 1, "rows counted wrongly");
    }
}
