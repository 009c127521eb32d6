/*
 * Checks the two random sources. The clock-seeded one must start a different sequence on each
 * reseed or construction and keep its draws in range; the seeded one must repeat its sequence from
 * the seed alone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "gas/random_source.h"

namespace {

// rebuilds can follow each other within one clock tick; a seed from the clock
// alone would then repeat the previous state
TEST(ClockSeededRandom, ReseedsInATightLoopNeverRepeatASequence) {
  gas::ClockSeededRandom random;
  std::set<double> first_draws;
  constexpr int kReseeds = 2000;
  for (int n = 0; n < kReseeds; ++n) {
    random.reseed();
    first_draws.insert(random.uniform_real());
  }
  // The set drops equal values, so a single repeated first draw leaves it short of 2000.
  EXPECT_EQ(first_draws.size(), static_cast<std::size_t>(kReseeds));
}

TEST(ClockSeededRandom, GeneratorsMadeBackToBackDiffer) {
  gas::ClockSeededRandom first;
  gas::ClockSeededRandom second;
  EXPECT_NE(first.uniform_real(), second.uniform_real());
}

TEST(ClockSeededRandom, DrawsStayInTheirHalfOpenRangesAndReachBothEnds) {
  gas::ClockSeededRandom random;
  // For n = 1 the only legal value is 0, which is then both first and last in the set. For 699,
  // 20000 draws hit each value about 28 times on average, so a missing end is hardly chance.
  for (const std::int32_t n : {1, 2, 500, 699}) {
    SCOPED_TRACE(::testing::Message() << "n " << n);
    std::set<std::int32_t> seen;
    for (int draw = 0; draw < 20000; ++draw) {
      const std::int32_t value = random.uniform_int(n);
      ASSERT_GE(value, 0);
      ASSERT_LT(value, n);
      seen.insert(value);
    }
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), n - 1);
  }
  double low = 1;
  double high = 0;
  for (int draw = 0; draw < 100000; ++draw) {
    const double value = random.uniform_real();
    ASSERT_GE(value, 0.0);
    ASSERT_LT(value, 1.0);
    low = std::min(low, value);
    high = std::max(high, value);
  }
  EXPECT_LT(low, 0.001);
  EXPECT_GT(high, 0.999);
}

TEST(SeededRandom, TheSeedAloneFixesTheSequenceAndReseedKeepsIt) {
  gas::SeededRandom a(5), b(5), other(6);
  // Reseeding b before its first draw must leave it in step with a.
  b.reseed();
  bool differs = false;
  for (int draw = 0; draw < 100; ++draw) {
    const std::int32_t value = a.uniform_int(500);
    ASSERT_EQ(value, b.uniform_int(500));
    ASSERT_GE(value, 0);
    ASSERT_LT(value, 500);
    differs |= value != other.uniform_int(500);
    const double real = a.uniform_real();
    ASSERT_EQ(real, b.uniform_real());
    ASSERT_GE(real, 0.0);
    ASSERT_LT(real, 1.0);
    // Drawn and dropped so that other goes through the same calls as a, and the seed stays the
    // only difference.
    other.uniform_real();
  }
  EXPECT_TRUE(differs);
}

}  // namespace
