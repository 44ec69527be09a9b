#include "cli/help_text.h"

#include <algorithm>

namespace stablematch {

namespace {

// text wrapped at blanks onto lines of at most `room` characters, the first of `firstRoom`
// (a longer word has a line of its own).
std::vector<std::string> wrapped(std::string_view text, std::size_t firstRoom, std::size_t room)
{
    std::vector<std::string> lines(1);
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t blank = text.find(' ', start);
        const std::string_view word = text.substr(start, blank - start);
        std::string& line = lines.back();
        if (!line.empty() && line.size() + 1 + word.size() > (lines.size() == 1 ? firstRoom : room))
            lines.emplace_back(word);
        else if (!word.empty())
            line += (line.empty() ? "" : " ") + std::string(word);
        if (blank == std::string_view::npos)
            break;
        start = blank + 1;
    }
    return lines;
}

} // namespace

std::string helpEntries(const std::vector<HelpEntry>& entries)
{
    const std::string indent(HelpTextColumn, ' ');
    std::string list;
    for (const HelpEntry& entry : entries) {
        std::string head = "  " + entry.option;
        head += head.size() + 2 <= HelpTextColumn ? std::string(HelpTextColumn - head.size(), ' ') : std::string(2, ' ');
        const std::size_t feed = entry.text.find('\n');
        const std::vector<std::string> lines = wrapped(std::string_view(entry.text).substr(0, feed),
                                                       HelpWidth - std::min(head.size(), HelpWidth / 2),
                                                       HelpWidth - HelpTextColumn);
        for (std::size_t i = 0; i < lines.size(); ++i)
            list += (i == 0 ? head : indent) + lines[i] + '\n';
        if (feed != std::string::npos)
            list += entry.text.substr(feed + 1) + '\n';
    }
    return list;
}

std::string usageText(std::string text, const std::vector<std::pair<std::string, std::string>>& values)
{
    for (const auto& [name, value] : values) {
        const std::string placeholder = "{" + name + "}";
        for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
            text.replace(at, placeholder.size(), value);
    }
    return text;
}

} // namespace stablematch
