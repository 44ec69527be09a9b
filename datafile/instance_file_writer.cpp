#include "datafile/instance_file_writer.h"

#include "datafile/safe_file.h"

#include <vector>

namespace stablematch {

namespace {

void appendMatrix(std::string& text, const std::vector<int>& ranks, int n)
{
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            if (column > 0)
                text += ' ';
            text += std::to_string(ranks[static_cast<std::size_t>(row) * static_cast<std::size_t>(n)
                                         + static_cast<std::size_t>(column)]);
        }
        text += "\r\n";
    }
}

} // namespace

std::string instanceFileText(const Instance& instance)
{
    std::string text = std::to_string(instance.n) + "\r\n";
    appendMatrix(text, instance.male, instance.n);
    appendMatrix(text, instance.female, instance.n);
    return text;
}

Expected<void> writeInstanceFile(const std::filesystem::path& path, const Instance& instance)
{
    return writeFileSafely(path, instanceFileText(instance));
}

} // namespace stablematch
