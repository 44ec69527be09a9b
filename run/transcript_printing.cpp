/*
 * Prints a matrix or the current matching to a Transcript one value at a time, with each row and
 * each block closed by an explicit line end.
 */
#include "run/transcript_printing.h"

#include "run/transcript.h"

namespace stablematch {

void printMatrix(Transcript& transcript, std::string_view header, const Table& matrix, int n)
{
    transcript.printText(header);
    // Rows and columns run from 1 to n, so with n below 1 only the header and the final endLine
    // are written.
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j)
            transcript.printValue(cell(matrix, i, j));
        transcript.endLine();
    }
    transcript.endLine();
}

void myprint(Transcript& transcript, const PreferenceTables& tables, int n)
{
    for (int i = 1; i <= n; ++i)
        transcript.printValue(womanOf(tables, i));
    transcript.printText("");
    transcript.printText("");
}

} // namespace stablematch
