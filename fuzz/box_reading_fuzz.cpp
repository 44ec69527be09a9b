// Arbitrary text in the n and max swaps boxes. Beyond not crashing: an accepted n lies in
// 1..119 and an accepted limit in the 16-bit signed range; a refused text gets a message
// that names the box; and blanks around a text never change the reading.
#include "fuzz/fuzz_check.h"
#include "run/box_reading.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using stablematch::fuzzing::check;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    const stablematch::Expected<int> n = stablematch::readMatrixSize(text);
    if (n)
        check(*n >= 1 && *n <= 119, "n outside 1..119 accepted");
    else
        check(n.error().message.starts_with("The matrix size n"), "n message does not name the box");

    const stablematch::Expected<int> limit = stablematch::readMaxSwaps(text);
    if (limit)
        check(*limit >= -32768 && *limit <= 32767, "limit outside the 16-bit range accepted");
    else
        check(limit.error().message.starts_with("The number of max swaps"), "limit message does not name the box");

    const std::string padded = "  " + text + "\t ";
    const stablematch::Expected<int> paddedN = stablematch::readMatrixSize(padded);
    check(paddedN.has_value() == n.has_value() && (!n || *paddedN == *n), "blanks changed the reading of n");
    const stablematch::Expected<int> paddedLimit = stablematch::readMaxSwaps(padded);
    check(paddedLimit.has_value() == limit.has_value() && (!limit || *paddedLimit == *limit), "blanks changed the limit");
    return 0;
}
