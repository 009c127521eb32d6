/*
 * Takes integers and reals from one engine, so the order of the calls decides each value.
 */
#include "seeded_random.h"

namespace mixing {

SeededRandom::SeededRandom(std::uint64_t seed) : engine_(seed) {}

void SeededRandom::reseed() {}

std::int32_t SeededRandom::uniform_int(std::int32_t n) {
  return static_cast<std::int32_t>(engine_() % static_cast<std::uint64_t>(n));
}

// Dropping 11 of the 64 bits leaves 53, which a double holds exactly, so the result never rounds
// up to 1.
double SeededRandom::uniform_real() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

}  // namespace mixing
