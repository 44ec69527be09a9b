/*
 * Renders an instance as ranks-format text: the size line, then the men's matrix and then the
 * women's, one row per line, every line ended by CR LF. Text gathers in a TextPieces, and rowEnded
 * is called after each row. The string form and the file form both go through
 * writeInstanceFileText.
 */
#include "datafile/instance_file_writer.h"

#include "datafile/safe_file.h"

#include <vector>

namespace stablematch {

namespace {

// The matrix is flat and row-major, so value (row, column) sits at row*n+column. For n = 3, row 1
// column 2 is index 5. Each index is widened to size_t before multiplying, so the product is not
// computed in int.
void appendMatrix(TextPieces& pieces, const RankMatrix& ranks, int n)
{
    std::string& text = pieces.text;
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            // A blank goes only between values, so no line ends in a trailing blank.
            if (column > 0)
                text += ' ';
            text += std::to_string(
                ranks[static_cast<std::size_t>(row) * static_cast<std::size_t>(n) + static_cast<std::size_t>(column)]);
        }
        text += "\r\n";
        pieces.rowEnded();
    }
}

} // namespace

void writeInstanceFileText(const Instance& instance, TextPieces& pieces)
{
    pieces.text += std::to_string(instance.n) + "\r\n";
    appendMatrix(pieces, instance.male, instance.n);
    appendMatrix(pieces, instance.female, instance.n);
}

std::string instanceFileText(const Instance& instance)
{
    TextPieces pieces;
    writeInstanceFileText(instance, pieces);
    return std::move(pieces.text);
}

Expected<void> writeInstanceFile(const std::filesystem::path& path, const Instance& instance)
{
    return writeFileSafely(path, instanceFileText(instance));
}

} // namespace stablematch
