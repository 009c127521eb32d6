#include <atomic>
#include <chrono>
#include <cstdint>
#include <random>

#include "gas/random_source.h"

namespace gas {

namespace {

// counts reseeds in this process, so two reseeds within one clock tick still differ
std::atomic<std::uint64_t> reseed_count{0};

// a real in [0, 1): the top 53 bits scaled by 2^-53, so every result is exact and below 1
double top_53_bits(std::mt19937_64& engine) {
  return static_cast<double>(engine() >> 11) * 0x1.0p-53;
}

}  // namespace

ClockSeededRandom::ClockSeededRandom() { reseed(); }

void ClockSeededRandom::reseed() {
  const auto ticks = static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
  const std::uint64_t count = reseed_count.fetch_add(1, std::memory_order_relaxed);
  std::random_device device;
  // seed_seq spreads every input bit over the whole engine state
  std::seed_seq seed{static_cast<std::uint32_t>(ticks),
                     static_cast<std::uint32_t>(ticks >> 32),
                     static_cast<std::uint32_t>(count),
                     static_cast<std::uint32_t>(count >> 32),
                     device(),
                     device()};
  engine_.seed(seed);
}

std::int32_t ClockSeededRandom::uniform_int(std::int32_t n) {
  return std::uniform_int_distribution<std::int32_t>(0, n - 1)(engine_);
}

double ClockSeededRandom::uniform_real() { return top_53_bits(engine_); }

SeededRandom::SeededRandom(std::uint64_t seed) : engine_(seed) {}

void SeededRandom::reseed() {}

std::int32_t SeededRandom::uniform_int(std::int32_t n) {
  return static_cast<std::int32_t>(engine_() % static_cast<std::uint64_t>(n));
}

double SeededRandom::uniform_real() { return top_53_bits(engine_); }

}  // namespace gas
