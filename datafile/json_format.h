#pragma once

#include "datafile/text_pieces.h"
#include "engine/instance.h"
#include "engine/problem.h"

#include <string>
#include <string_view>
#include <vector>

namespace stablematch {

// The "json" format: one object
//   {"n": 3,
//    "men": [[2, 3, 1], [1, 2, 3], [3, 1, 2]],
//    "women": [[1, 3, 2], [2, 1, 3], [3, 2, 1]],
//    "men_names": ["Al", "Bo", "Cy"], "women_names": ["Di", "Ed", "Flo"],
//    "source": "stablematch-cli instance --n 3 --seed 1"}
// "men"[i] is man i + 1's preference list, the women best first, numbered from 1 (or, when
// "women_names" is given, by name); "women" likewise. "n", "men" and "women" are required,
// the names (n distinct strings per side) and "source" (any string: where the instance came
// from) optional; any other key is refused, so that a misspelt one is not silently ignored,
// and so is a key given twice in one object, which would otherwise leave only the last.

struct JsonInstance {
    Instance instance;
    std::vector<std::string> menNames;   // empty, or one per man
    std::vector<std::string> womenNames; // empty, or one per woman
    std::string source;

    friend bool operator==(const JsonInstance&, const JsonInstance&) = default;
};

// The instance as JSON text laid out one list a line; lists hold numbers, names are written
// when given.
[[nodiscard]] std::string jsonText(const JsonInstance& instance);
// The same text in pieces (see TextPieces).
void writeJsonText(const JsonInstance& instance, TextPieces& pieces);
// The same from the parts, so that a large instance need not be copied into a JsonInstance.
void writeJsonText(const Instance& instance, const std::vector<std::string>& menNames, const std::vector<std::string>& womenNames,
                   const std::string& source, TextPieces& pieces);

// Reads the json format; name is used in messages, which give the line and column of a
// syntax error, the line of a key given twice or unknown, and the path of a bad value
// ("men[2][4]"), quoting a number as the text writes it ("3e0"). UTF-16 and UTF-32 text is
// refused by name, as the ranks reader refuses it. n must be from 1 to largestN. The keys may
// come in any order; whatever it is, the first problem is reported in this order: the bytes
// (a byte-order mark, a zero byte, their count), the first syntax error or key given twice,
// the outermost value and its keys, n, the names, the men's lists, the women's, "source".
// The text is parsed as it comes and the lists go straight into the instance's tables:
// besides them, reading keeps the names, "source", the keys and one list. It is read once for
// the checks of its bytes (its first block twice, for a byte-order mark), once parsed, and
// parsed again only when a side's lists come before "n" or, naming people, before their names.
[[nodiscard]] Expected<JsonInstance> readJsonText(std::string_view text, const std::string& name, int largestN);
// The same from the data file with this name, read as a stream of blocks (so that memory holds
// the tables, never the text); a file larger than largestInstanceFileBytes(largestN) is
// refused before it is read, and one that cannot be opened as OpenDataFile::open says.
[[nodiscard]] Expected<JsonInstance> loadJsonFile(const std::string& name, int largestN);

} // namespace stablematch
