// Arbitrary bytes as a matching file (analyse --start FILE), the first byte choosing the
// instance's size n from 1 to 16. Beyond not crashing: an accepted matching has n entries,
// each a woman from 0 (single) to n, no woman twice, and reads back the same when written as
// a line and as a JSON array; a refused one gets a message that names the file; and reading
// the same bytes from a real file gives the same answer.
#include "datafile/matching_file.h"
#include "fuzz/fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

using namespace stablematch;

void checkAccepted(const Matching& matching, int n)
{
    fuzzing::check(matching.size() == static_cast<std::size_t>(n), "an accepted matching has other than n entries");
    std::vector<bool> taken(static_cast<std::size_t>(n) + 1, false);
    for (const int woman : matching) {
        fuzzing::check(woman >= 0 && woman <= n, "an accepted matching names a woman outside 0..n");
        if (woman == 0)
            continue;
        fuzzing::check(!taken[static_cast<std::size_t>(woman)], "an accepted matching names a woman twice");
        taken[static_cast<std::size_t>(woman)] = true;
    }
    std::string line;
    std::string array = "[";
    for (const int woman : matching) {
        line += std::to_string(woman) + ' ';
        array += (array.size() > 1 ? ", " : "") + std::to_string(woman);
    }
    array += "]\n";
    const Expected<Matching> fromLine = readMatchingText(line, "line", n);
    fuzzing::check(fromLine && *fromLine == matching, "the matching written as a line reads back otherwise");
    const Expected<Matching> fromArray = readMatchingText(array, "array", n);
    fuzzing::check(fromArray && *fromArray == matching, "the matching written as a JSON array reads back otherwise");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int n = 1 + data[0] % 16;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const Expected<Matching> result = readMatchingText(text, "fuzz.matching", n);
    if (result)
        checkAccepted(*result, n);
    else
        fuzzing::check(result.error().message.starts_with("fuzz.matching"), "message does not name the file");

    // The file reader reads the same text through the safe file opener: it must agree,
    // message for message but the name. Writing a file costs more than the parsing, so one
    // input in sixteen is checked.
    if (size % 16 == 0) {
        static const std::string name = "/tmp/stablematch-fuzz-" + std::to_string(::getpid()) + ".matching";
        if (std::FILE* file = std::fopen(name.c_str(), "wb")) {
            std::fwrite(text.data(), 1, text.size(), file);
            std::fclose(file);
            const Expected<Matching> fromFile = loadMatchingFile(name, n);
            fuzzing::check(fromFile.has_value() == result.has_value(), "file and memory readers disagree");
            fuzzing::check(!fromFile || *fromFile == *result, "file reader read other values");
            fuzzing::check(fromFile
                               || fromFile.error().message.ends_with(
                                   result.error().message.substr(std::string_view("fuzz.matching").size())),
                           "file and memory readers give other messages");
        }
    }
    return 0;
}
