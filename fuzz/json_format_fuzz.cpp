// Arbitrary bytes as an instance in the json format. Beyond not crashing: an accepted instance
// is valid and reads back the same from every format it is written in, and its text gives no
// object a key twice (the library's parser would take the last silently); a refused one gets
// a message that names the file; and the text reads the same in small blocks as whole, as a
// file does wherever its blocks end.
#include "datafile/json_stream.h"
#include "fuzz/instance_format_check.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Whether some object of the text, which parses, gives a key twice.
bool repeatsAKey(std::string_view text)
{
    std::vector<std::set<std::string>> keys;
    bool repeated = false;
    const auto seeEvent = [&](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        if (event == Event::object_start)
            keys.emplace_back();
        else if (event == Event::object_end && !keys.empty())
            keys.pop_back();
        else if (event == Event::key && !keys.empty() && !keys.back().insert(parsed.get<std::string>()).second)
            repeated = true;
        return true;
    };
    (void)nlohmann::json::parse(text, seeEvent, false);
    return repeated;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace stablematch;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Expected<Instance> result = readInstanceText(text, "fuzz.json", InstanceFormat::Json, MaxPeople);
    json::MemoryInput blocks(text, 1 + size % 7);
    const Expected<JsonInstance> inBlocks = json::readInstance(blocks, "fuzz.json", MaxPeople);
    fuzzing::check(result.has_value() == inBlocks.has_value()
                       && (result ? *result == inBlocks->instance : result.error().message == inBlocks.error().message),
                   "reads otherwise in blocks");
    if (result) {
        fuzzing::checkAccepted(*result);
        fuzzing::check(!repeatsAKey(text), "accepted an object that gives a key twice");
    } else {
        fuzzing::check(result.error().message.starts_with("fuzz.json"), "message does not name the file");
    }
    return 0;
}
