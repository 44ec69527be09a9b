// Arbitrary text in the n and max swaps boxes. Beyond not crashing: an accepted n lies in
// 1..119 and an accepted limit in the 16-bit signed range; a refused text gets a message
// that names the box; and blanks around a text never change the reading.
#include "run/box_reading.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    const stablematch::BoxReading n = stablematch::readMatrixSize(text);
    if (n.ok())
        check(n.value >= 1 && n.value <= 119, "n outside 1..119 accepted");
    else
        check(n.error.starts_with("The matrix size n"), "n message does not name the box");

    const stablematch::BoxReading limit = stablematch::readMaxSwaps(text);
    if (limit.ok())
        check(limit.value >= -32768 && limit.value <= 32767, "limit outside the 16-bit range accepted");
    else
        check(limit.error.starts_with("The number of max swaps"), "limit message does not name the box");

    const std::string padded = "  " + text + "\t ";
    const stablematch::BoxReading paddedN = stablematch::readMatrixSize(padded);
    check(paddedN.ok() == n.ok() && paddedN.value == n.value, "blanks changed the reading of n");
    const stablematch::BoxReading paddedLimit = stablematch::readMaxSwaps(padded);
    check(paddedLimit.ok() == limit.ok() && paddedLimit.value == limit.value, "blanks changed the limit");
    return 0;
}
