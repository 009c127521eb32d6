#include "graham.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kFiveSeconds = 5 * 1000 / 33;

std::vector<mixing::GrahamRun> runs(int light, int heavy, int seeds) {
  std::vector<mixing::GrahamRun> all;
  for (int seed = 1; seed <= seeds; ++seed) {
    all.push_back(mixing::graham_run(light, heavy, 0, static_cast<std::uint32_t>(seed), 300));
  }
  return all;
}

// one gas in both halves crosses as much either way; helium crosses into argon's half far faster
// than argon into helium's, near the root of their masses' ratio (3.16)
TEST(Graham, TheLighterGasCrossesFasterAndOneGasEitherWayAlike) {
  const double same = mixing::pooled_crossing_ratio(runs(0, 0, 12), kFiveSeconds).value();
  EXPECT_GT(same, 0.75);
  EXPECT_LT(same, 1.33);
  const double helium_argon = mixing::pooled_crossing_ratio(runs(0, 3, 12), kFiveSeconds).value();
  EXPECT_GT(helium_argon, 2.0);
  EXPECT_LT(helium_argon, 4.5);
}

// no heavy crossing gives no ratio rather than a division by zero; no light crossing gives 0
TEST(Graham, NoHeavyCrossingGivesNoRatio) {
  mixing::GrahamRun run;
  run.light_across = {0, 2};
  run.heavy_across = {0, 0};
  EXPECT_EQ(mixing::pooled_crossing_ratio({run}, 2), std::nullopt);
  run.light_across = {0, 0};
  run.heavy_across = {1, 0};
  EXPECT_EQ(mixing::pooled_crossing_ratio({run}, 2), 0.0);
}

}  // namespace
