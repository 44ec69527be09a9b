#pragma once

#include "engine/instance.h"
#include "engine/preference_tables.h"
#include "engine/random_generator.h"
#include "engine/stop_token.h"

#include <cstdint>

namespace stablematch {

// The column that a generator value u in [0, 1) picks among 1..n. Clamped so that a value
// rounding up to 1.0 in single precision still lands on column n.
[[nodiscard]] int drawColumn(int n, float u);
// drawColumn(n, bits / 2^24) for the 24 bits of a generator value, in whole numbers: n times
// a value below 2^24 is exact in a double, so both give the same column.
[[nodiscard]] inline int drawColumnFromBits(int n, std::uint32_t bits)
{
    return 1 + static_cast<int>((static_cast<std::uint64_t>(n) * bits) >> 24);
}

// Clears both rank matrices in rows and columns 1..n and fills them at random: for each
// person, ranks 1..n in turn go to a uniformly drawn column not yet holding a rank (draw
// and retry). The male matrix is copied into maleWork; the generator is reseeded between
// the male and the female matrix. Sets tables.n to n and grows the tables to hold n people;
// with n < 1 no cell changes. stop: see StopToken.
void generateRandomInstance(PreferenceTables& tables, int n, RandomGenerator& generator, StopToken stop = {});

// The instance generateRandomInstance draws with the same generator (the same ranks from the
// same seed), made without the tables: 4 bytes per n² where the tables and a copy of them
// took 10. With n < 1 an instance of size 0; when stopped, rows not drawn are 0.
[[nodiscard]] Instance randomInstance(int n, RandomGenerator& generator, StopToken stop = {});

} // namespace stablematch
