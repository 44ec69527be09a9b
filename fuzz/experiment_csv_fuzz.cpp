// Arbitrary bytes read back as an experiment's CSV, as --resume and merge read them, from
// memory. Beyond not crashing: a refusal names the source and quotes no more than a short
// excerpt; the rows are read in order and no more of them than the experiment the first
// line names has; a row taken is taken again on its own; and reading ends.
#include "experiment/csv.h"
#include "experiment/csv_reader.h"
#include "fuzz/fuzz_check.h"

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

namespace {

using stablematch::fuzzing::check;

const std::string Name = "fuzz.csv";

// Long enough for the name, the line, an excerpt of 60 escaped bytes and the explanation.
bool shortMessage(const std::string& message) { return message.size() < 1200; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto in = std::make_unique<std::istringstream>(std::string(reinterpret_cast<const char*>(data), size));
    auto reader = stablematch::ExperimentCsvReader::open(std::move(in), Name);
    if (!reader) {
        check(reader.error().message.starts_with(Name), "a refusal that does not name the file");
        check(shortMessage(reader.error().message), "a refusal that quotes too much");
        return 0;
    }
    const std::size_t planned = reader->plan().shardInstanceCount();
    for (std::size_t rows = 0;; ++rows) {
        const auto row = reader->next();
        if (!row) {
            check(row.error().message.starts_with(Name), "a bad row's message does not name the file");
            check(shortMessage(row.error().message), "a bad row's message quotes too much");
            return 0;
        }
        if (!*row)
            return 0;
        check(rows < planned, "more rows than the experiment has");
        check(reader->rowsRead() == rows + 1, "rows counted wrongly");
        const std::string& text = (*row)->text;
        const auto again = stablematch::readCsvRow(std::string_view(text).substr(0, text.size() - 1), reader->plan(),
                                                   reader->layout());
        check(again.has_value(), "a row taken once is refused the second time");
    }
}
