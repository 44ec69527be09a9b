#pragma once

#include "engine/setting.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace stablematch {

// One option in the list a --help text gives.
struct HelpEntry {
    std::string option; // "--cap N"
    // What it does, wrapped by helpEntries. Lines after a line feed are already laid out (a
    // table under the option) and are kept as they are.
    std::string text;
};

// A setting's entry: "--NAME VALUE" and the setting's own description (see
// WholeSetting::description), followed by more.
template <class Number>
[[nodiscard]] HelpEntry settingEntry(const WholeSetting<Number>& setting, std::string_view value, std::string_view more = {})
{
    return {optionName(setting.name) + " " + std::string(value), setting.description() + std::string(more)};
}

[[nodiscard]] inline HelpEntry settingEntry(const TextSetting& setting, std::string_view value, std::string_view more = {})
{
    return {optionName(setting.name) + " " + std::string(value), setting.description() + std::string(more)};
}

// The entries as --help lists them: the option after two blanks, its text from column
// HelpTextColumn (or two blanks after an option too long for that), wrapped before
// HelpWidth columns with every further line starting at HelpTextColumn.
inline constexpr std::size_t HelpTextColumn = 20;
inline constexpr std::size_t HelpWidth = 92;
[[nodiscard]] std::string helpEntries(const std::vector<HelpEntry>& entries);

// A --help text with each "{name}" replaced by its value, so that the defaults shown are the
// ones the program uses.
[[nodiscard]] std::string usageText(std::string text, const std::vector<std::pair<std::string, std::string>>& values);

} // namespace stablematch
