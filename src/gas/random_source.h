// Pseudo-random numbers for the initial state.
#pragma once

#include <cstdint>
#include <random>

namespace gas {

/// What the initial state draws from; a scripted source in tests proves the
/// order and use of the draws.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  /// Starts a fresh sequence.
  virtual void reseed() = 0;
  /// Uniform integer in [0, n), n > 0.
  virtual std::int32_t uniform_int(std::int32_t n) = 0;
  /// Uniform real in [0, 1).
  virtual double uniform_real() = 0;
};

/// The program's generator: a Mersenne twister seeded from a high-resolution
/// clock mixed with std::random_device and a per-process counter, so that two
/// rebuilds never repeat a sequence, even within one clock tick.
class ClockSeededRandom final : public RandomSource {
 public:
  ClockSeededRandom();
  void reseed() override;
  std::int32_t uniform_int(std::int32_t n) override;
  double uniform_real() override;

 private:
  std::mt19937_64 engine_;
};

/// A reproducible generator for tests, benchmarks and tools: a Mersenne twister fixed by its
/// seed, whose draws are built by hand so that they do not depend on the standard library's
/// distributions. reseed() keeps drawing from the same sequence, so a run is fixed by its seed.
class SeededRandom final : public RandomSource {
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

}  // namespace gas
