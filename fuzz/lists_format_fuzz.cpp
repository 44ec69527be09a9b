// Arbitrary bytes as an instance in the lists format. Beyond not crashing: an accepted instance
// is valid and reads back the same from every format it is written in; a refused one gets a
// message that names the file; and reading the same bytes from a real file gives the same
// answer.
#include "datafile/lists_format.h"
#include "fuzz/instance_format_check.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace stablematch;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Expected<Instance> result = readInstanceText(text, "fuzz.lists", InstanceFormat::Lists, MaxPeople);
    if (result)
        fuzzing::checkAccepted(*result);
    else
        fuzzing::check(result.error().message.starts_with("fuzz.lists"), "message does not name the file");

    // The file reader shares the parsing but reads in blocks: it must agree, message for
    // message. Writing a file costs more than the parsing, so one input in sixteen is checked.
    if (size < 4096 && size % 16 == 0) {
        static const std::string name = "/tmp/stablematch-fuzz-" + std::to_string(::getpid()) + ".lists";
        if (std::FILE* file = std::fopen(name.c_str(), "wb")) {
            std::fwrite(data, 1, size, file);
            std::fclose(file);
            const Expected<Instance> fromFile = loadListsFile(name, MaxPeople);
            fuzzing::check(fromFile.has_value() == result.has_value(), "file and memory readers disagree");
            fuzzing::check(!fromFile || *fromFile == *result, "file reader read other values");
            fuzzing::check(fromFile
                               || fromFile.error().message.ends_with(
                                   result.error().message.substr(std::string_view("fuzz.lists").size())),
                           "file and memory readers give other messages");
        }
    }
    return 0;
}
