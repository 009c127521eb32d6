// A reproducible source of the initial state's random draws, so that every
// figure the tool prints can be produced again from its seed.
#pragma once

#include <cstdint>
#include <random>

#include "gas/random_source.h"

namespace mixing {

/// A fixed-seed 64-bit Mersenne twister behind the model's RandomSource. The
/// program reseeds from the clock; here reseed() keeps drawing from the same
/// sequence, so a run is fixed by its seed alone.
class SeededRandom final : public gas::RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed);
  void reseed() override;
  /// Uniform in [0, n); the modulo bias is below 2^-50 for the n the model asks for.
  std::int32_t uniform_int(std::int32_t n) override;
  /// Uniform in [0, 1) with 53 random bits.
  double uniform_real() override;

 private:
  std::mt19937_64 engine_;
};

}  // namespace mixing
