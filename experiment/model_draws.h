#pragma once

#include "engine/instance.h"
#include "engine/preference_tables.h"
#include "engine/stop_token.h"
#include "experiment/preference_model.h"

#include <cstdint>
#include <random>
#include <vector>

namespace stablematch {

// The random source of the preference models: 64-bit Mersenne Twister, whose output the C++
// standard fixes, with the conversions written out here, so that a seed gives the same
// instance with every compiler and library.
class DrawSource {
public:
    explicit DrawSource(std::uint64_t seed) : m_engine(seed) {}

    // Uniform in [0, 1), 53 random bits.
    [[nodiscard]] double uniform() { return static_cast<double>(m_engine() >> 11) * 0x1.0p-53; }
    // Uniform in 0..bound - 1, by rejection; expects bound >= 1.
    [[nodiscard]] std::size_t below(std::size_t bound);
    // A uniformly random order of 1..n.
    [[nodiscard]] std::vector<int> order(int n);

private:
    std::mt19937_64 m_engine;
};

// An order lists people best first: order[r - 1] is the one ranked r-th.

// A Mallows order around reference with dispersion phi (0 < phi <= 1), by repeated
// insertion: the k-th person of the reference goes in at k - d among the first k, where d is
// drawn with weight phi^d for d = 0..k-1. The probability of an order is proportional to
// phi to the number of pairs it puts the other way round from the reference: phi = 1 is
// uniform, and as phi goes to 0 the order becomes the reference.
[[nodiscard]] std::vector<int> mallowsOrder(const std::vector<int>& reference, double phi, DrawSource& source);

// A list filled from the top: each position, with probability p, takes the first person
// of master not yet listed; otherwise a person drawn uniformly from those not yet listed.
// p = 1 gives master itself, p = 0 a uniform order.
[[nodiscard]] std::vector<int> masterListOrder(const std::vector<int>& master, double p, DrawSource& source);

// People as points (dimension coordinates each, person by person): each man ranks the women
// by their distance from him, nearest first, and each woman the men; equal distances go to
// the lower number. stop: see StopToken.
[[nodiscard]] Instance euclideanInstance(const std::vector<double>& men, const std::vector<double>& women, int dimension,
                                         StopToken stop = {});

// The instance of a model other than uniform, drawn from seed: for Mallows and master
// lists, one reference (or master) order per side, uniformly random, that everyone on that
// side follows as the model says; for Euclidean, every person a uniform point of the unit
// cube. stop: see StopToken.
[[nodiscard]] Instance drawModelInstance(int n, const PreferenceModel& model, std::uint64_t seed, StopToken stop = {});

// Draws the instance of (n, model, seed) into tables, ready for the greedy matching: the
// uniform model is the program's own random instance from a reproducible generator started
// at seed (what `stablematch-cli --n N --seed SEED` draws); the others come from
// drawModelInstance. stop: see StopToken.
void drawInstance(PreferenceTables& tables, int n, const PreferenceModel& model, std::uint64_t seed, StopToken stop = {});

// The same instance as plain data, for the front ends that write or hand it on (the
// instance command, the Python module). Expects n from 1 to MaxHeadlessPeople. stop: see
// StopToken.
[[nodiscard]] Instance drawnInstance(int n, const PreferenceModel& model, std::uint64_t seed, StopToken stop = {});

} // namespace stablematch
