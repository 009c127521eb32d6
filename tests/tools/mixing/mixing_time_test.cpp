/*
 * Checks two searches through a series of per-tick shares: one for the first share at or below a
 * threshold, one for the first trailing mean at or below it. Each table row holds a series, a
 * threshold and the expected tick, and its name becomes the test's name. Ticks count from 1, and a
 * threshold that is not reached gives nullopt.
 */
#include "mixing_time.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

struct Crossing {
  const char* name;
  mixing::ShareSeries shares;
  int threshold;
  std::optional<int> tick;
};

void PrintTo(const Crossing& c, std::ostream* out) { *out << c.name; }

class FirstTickAtOrBelow : public testing::TestWithParam<Crossing> {};

TEST_P(FirstTickAtOrBelow, CountsTicksFromOne) {
  const Crossing& c = GetParam();
  EXPECT_EQ(mixing::first_tick_at_or_below(c.shares, c.threshold), c.tick);
}

// Threshold 55 is met by equality at the fourth share, so the later rise to 70 does not matter;
// threshold 50 has to wait for the sixth.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirstTickAtOrBelow,
    testing::Values(Crossing{"ExactlyAtThreshold", {100, 80, 60, 55, 70, 50}, 55, 4},
                    Crossing{"BelowAfterARise", {100, 80, 60, 55, 70, 50}, 50, 6},
                    Crossing{"FirstTick", {40, 100}, 55, 1},
                    Crossing{"Never", {100, 80, 60, 55, 70, 50}, 40, std::nullopt},
                    Crossing{"EmptySeries", {}, 55, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

struct MeanCrossing {
  const char* name;
  mixing::ShareSeries shares;
  int window;
  double threshold;
  std::optional<int> tick;
};

void PrintTo(const MeanCrossing& c, std::ostream* out) { *out << c.name; }

class FirstTickMeanAtOrBelow : public testing::TestWithParam<MeanCrossing> {};

TEST_P(FirstTickMeanAtOrBelow, AveragesTheLastWindowIncludingTheTick) {
  const MeanCrossing& c = GetParam();
  EXPECT_EQ(mixing::first_tick_mean_at_or_below(c.shares, c.window, c.threshold), c.tick);
}

// In the first row the two-tick means from tick 2 on are 70, 70, 70 and 40, so 55 is first met at
// tick 5. A series shorter than the window has no mean to test.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirstTickMeanAtOrBelow,
    testing::Values(
        // a single low frame does not bring a two-tick mean down
        MeanCrossing{"OneLowFrameIsNotEnough", {100, 40, 100, 40, 40}, 2, 55, 5},
        MeanCrossing{"MeanExactlyAtThreshold", {100, 40, 40, 100}, 3, 60, 3},
        MeanCrossing{"NoFullWindowYet", {40, 40}, 3, 55, std::nullopt},
        MeanCrossing{"WindowOfOneIsTheGauge", {100, 80, 55, 40}, 1, 55, 3},
        MeanCrossing{"OldFramesLeaveTheWindow", {100, 100, 100, 50, 50, 50}, 3, 50, 6},
        MeanCrossing{"NeverLowEnough", {100, 60, 56, 56}, 2, 55, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
