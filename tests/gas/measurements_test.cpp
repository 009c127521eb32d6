/*
 * Checks what is measured on a simulation state: particles per gas in each half, the red share of
 * the left half, the speed histogram and the mean speed. Tests on a whole state start from vessel
 * and overwrite single particles with positions or speeds near a boundary. The share and the speed
 * bin take plain numbers and run through tables of named cases.
 */
#include "gas/measurements.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "gas_test_support.h"

namespace {

// a 480 x 240 vessel with `n` particles, the first `n_half` red, all at rest on the right
gas::SimulationState vessel(int n, int n_half) {
  gas::SimulationState state;
  state.box_width = 480;
  state.box_height = 240;
  state.n_particles = n;
  state.n_half = n_half;
  // Particles are numbered from 1, so the loop includes n and does not write slot 0. At x = 400
  // each one is right of the middle at 240, and a test has to move it to have it counted on the
  // left.
  for (int i = 1; i <= n; ++i) state.particles[i] = {400, 100, 0, 0};
  return state;
}

TEST(HalfCounts, GasByIndexSideByTheRealLeftEdge) {
  gas::SimulationState state = vessel(6, 3);
  state.particles[1].x = 0;              // red, left
  state.particles[2].x = 240;            // red, on the line: still left
  state.particles[3].x = 240.000000001;  // red, just right
  state.particles[4].x = 239.6;          // yellow, left although it rounds to 240
  state.particles[5].x = -3;             // yellow, left
  const gas::HalfCounts counts = gas::count_halves(state);
  EXPECT_EQ(counts.red_left, 2);
  EXPECT_EQ(counts.red_right, 1);
  EXPECT_EQ(counts.yellow_left, 2);
  EXPECT_EQ(counts.yellow_right, 1);
}

TEST(HalfCounts, ReadsOnlyTheLiveEntries) {
  gas::SimulationState state = vessel(4, 2);
  state.particles[5] = {10, 10, 0, 0};  // stale entry beyond n_particles
  const gas::HalfCounts counts = gas::count_halves(state);
  EXPECT_EQ(counts.red_left + counts.yellow_left + counts.red_right + counts.yellow_right, 4);
  EXPECT_EQ(counts.red_left + counts.yellow_left, 0);
}

struct Share {
  const char* name;
  int red, yellow;
  std::optional<int> percent;
};

class RedShare : public testing::TestWithParam<Share> {};

TEST_P(RedShare, IsRoundedHalvesToEvenAndUndefinedForAnEmptyHalf) {
  const Share& c = GetParam();
  // The right half holds 7 and 7 in every case, so EmptyHalf has no share because the left half
  // alone is empty.
  EXPECT_EQ(gas::red_share_of_left_half({c.red, c.yellow, 7, 7}), c.percent);
}

// 1 red of 8 is 12.5 percent and goes down to the even 12; 3 of 8 is 37.5 and goes up to the even
// 38.
INSTANTIATE_TEST_SUITE_P(Cases, RedShare,
                         testing::Values(Share{"AllRed", 38, 0, 100}, Share{"AllYellow", 0, 5, 0},
                                         Share{"Even", 19, 19, 50}, Share{"HalfDown", 1, 7, 12},
                                         Share{"HalfUp", 3, 5, 38}, Share{"Third", 1, 2, 33},
                                         Share{"EmptyHalf", 0, 0, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Bin {
  const char* name;
  double speed;
  std::optional<int> bin;
};

class SpeedBin : public testing::TestWithParam<Bin> {};

TEST_P(SpeedBin, TakesTheNearestTenthHalvesToEvenUpTo225) {
  EXPECT_EQ(gas::speed_bin(GetParam().speed), GetParam().bin);
}

// The bin is the speed over 10, rounded with halves to even, plus 1: 15 gives 1.5, then 2, so bin
// 3, and 25 gives 2.5, then 2, so bin 3 again. 225 gives 22.5, then 22, so bin 23, the highest;
// faster, negative and NaN speeds have no bin.
INSTANTIATE_TEST_SUITE_P(
    Edges, SpeedBin,
    testing::Values(Bin{"Zero", 0, 1}, Bin{"Five", 5, 1}, Bin{"JustAboveFive", 5.000001, 2},
                    Bin{"Fifteen", 15, 3}, Bin{"TwentyFive", 25, 3}, Bin{"TopEdge", 225, 23},
                    Bin{"AboveTheTop", 225.001, std::nullopt}, Bin{"Huge", DBL_MAX, std::nullopt},
                    Bin{"Infinite", std::numeric_limits<double>::infinity(), std::nullopt},
                    Bin{"NotANumber", std::nan(""), std::nullopt},
                    Bin{"Negative", -10, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpeedHistogram, CountsBothGasesAndKeepsTheFastOnesApart) {
  gas::SimulationState state = vessel(5, 2);
  state.particles[1] = {10, 10, 3, 4};    // 5: bin 1
  state.particles[2] = {10, 10, 0, -60};  // 60: bin 7
  state.particles[3] = {300, 10, 60, 0};  // 60: bin 7
  state.particles[4] = {300, 10, 300, 0};
  state.particles[5] = {300, 10, 0, 225};  // bin 23
  state.particles[6] = {300, 10, 0, 60};   // stale
  const gas::SpeedHistogram histogram = gas::speed_histogram(state);
  EXPECT_EQ(histogram.counts[1], 1);
  EXPECT_EQ(histogram.counts[7], 2);
  EXPECT_EQ(histogram.counts[23], 1);
  EXPECT_EQ(histogram.beyond, 1);
  // Bins start at 1; together with the fast ones they must account for the five live particles.
  int total = histogram.beyond;
  for (int bin = 1; bin <= gas::kSpeedBins; ++bin) total += histogram.counts[bin];
  EXPECT_EQ(total, 5);
}

TEST(MeanSpeed, AveragesTheLengthsOfTheLiveVelocities) {
  gas::SimulationState state = vessel(3, 1);
  state.particles[1] = {0, 0, 3, 4};
  state.particles[2] = {0, 0, -6, 8};
  state.particles[3] = {0, 0, 0, 0};
  state.particles[4] = {0, 0, 1000, 0};  // stale
  // The speeds 5, 10 and 0 sum to 15 over three particles, so the resting one counts in the
  // divisor. An empty vessel gives 0, not the NaN of 0 / 0.
  EXPECT_DOUBLE_EQ(gas::mean_speed(state), 5.0);
  EXPECT_EQ(gas::mean_speed(vessel(0, 0)), 0.0);
}

}  // namespace
