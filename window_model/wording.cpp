/*
 * Holds one process-wide translator for this layer's sentence patterns and fills their numbered
 * placeholders.
 */
#include "window_model/wording.h"

#include <utility>

namespace stablematch {

namespace {

WordingTranslator& translator()
{
    static WordingTranslator installed;
    return installed;
}

} // namespace

// The qualified name is needed because the parameter called translator hides the function.
void setWordingTranslator(WordingTranslator translator) { stablematch::translator() = std::move(translator); }

std::string wording(const char* context, const char* english)
{
    const WordingTranslator& installed = translator();
    // Without an installed translator the English pattern itself is returned as a copy.
    return installed ? installed(context, english) : std::string(english);
}

std::string fill(std::string_view pattern, const std::vector<std::string>& values)
{
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Only one digit is read: "%10" with one value gives that value followed by "0".
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto number = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (number < values.size()) {
                text += values[number];
                ++i;
                continue;
            }
        }
        text += pattern[i];
    }
    return text;
}

std::string counted(long long count, const std::string& one, const std::string& many)
{
    return fill(count == 1 ? one : many, {std::to_string(count)});
}

} // namespace stablematch
