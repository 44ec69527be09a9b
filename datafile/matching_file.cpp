#include "datafile/matching_file.h"

#include "datafile/text_file.h"

#include <charconv>
#include <cstddef>
#include <vector>

namespace stablematch {

namespace {

bool separates(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',' || c == '[' || c == ']'; }

} // namespace

Expected<Matching> readMatchingText(std::string_view text, std::string_view name, int n)
{
    const std::string file(name);
    const std::string range = "a whole number from 0 to " + std::to_string(n) + " (a woman, 0 for single)";
    Matching matching;
    std::vector<int> husband(static_cast<std::size_t>(n) + 1, 0);
    std::size_t at = 0;
    while (at < text.size()) {
        if (separates(text[at])) {
            ++at;
            continue;
        }
        if (text[at] == '#') {
            while (at < text.size() && text[at] != '\n')
                ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && !separates(text[end]) && text[end] != '#')
            ++end;
        const std::string_view token = text.substr(at, end - at);
        at = end;
        const int man = static_cast<int>(matching.size()) + 1;
        if (man > n)
            return fail(file + ": more than " + std::to_string(n) + " partners, but the instance has " + std::to_string(n)
                        + " men: give the woman of each man, 0 for single, and nothing else.");
        int woman = -1;
        const auto [last, error] = std::from_chars(token.data(), token.data() + token.size(), woman);
        if (error != std::errc{} || last != token.data() + token.size() || woman < 0 || woman > n)
            return fail(file + ", man " + std::to_string(man) + ": expected " + range + ", found '" + std::string(token) + "'.");
        if (woman != 0) {
            int& other = husband[static_cast<std::size_t>(woman)];
            if (other != 0)
                return fail(file + ": woman " + std::to_string(woman) + " is the partner of man " + std::to_string(other)
                            + " and of man " + std::to_string(man) + "; each woman has one partner at most.");
            other = man;
        }
        matching.push_back(woman);
    }
    if (static_cast<int>(matching.size()) != n)
        return fail(file + ": " + std::to_string(matching.size()) + (matching.size() == 1 ? " partner" : " partners")
                    + ", but the instance has " + std::to_string(n) + " men: give the woman of each man, 0 for single.");
    return matching;
}

Expected<Matching> loadMatchingFile(const std::string& name, int n)
{
    // Far more than n numbers with comments take; only a wrong file reaches it.
    const std::size_t maxBytes = (std::size_t{1} << 20) + 64 * static_cast<std::size_t>(n);
    const Expected<std::string> text =
        readTextFile(name, maxBytes,
                     "a matching file for " + std::to_string(n) + (n == 1 ? " man" : " men")
                         + " takes with room for comments: such a file holds the woman of each man, 0 for single");
    if (!text)
        return std::unexpected(text.error());
    return readMatchingText(*text, name, n);
}

} // namespace stablematch
