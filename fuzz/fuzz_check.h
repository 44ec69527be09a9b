#pragma once

#include <cstdio>
#include <cstdlib>

namespace stablematch::fuzzing {

// A property every input must keep: a broken one is a finding, reported and kept by the fuzzer.
inline void check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

} // namespace stablematch::fuzzing
