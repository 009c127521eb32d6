/*
 * Places a few particles by hand and checks the figures drawn from their speeds, among them a tie
 * between bins and a state without particles.
 */
#include "views/speed_summary.h"

#include <gtest/gtest.h>

#include "states.h"

namespace {

TEST(SpeedSummary, TellsTheFullestBinTheMeanTheCurvesPeakAndTheFastOnes) {
  gas::SimulationState state = views_test::vessel(4, 2, true);
  state.particles[1].vx = 31;   // bin 4, speed 30
  state.particles[2].vy = -29;  // bin 4
  state.particles[3].vx = 50;   // bin 6, speed 50
  // Too fast for a bar, yet still part of the mean: (31 + 29 + 50 + 300) / 4 = 102.5, told as the
  // even 102.
  state.particles[4].vx = 300;  // beyond 225
  // the curve at T = 4 peaks at column sqrt(0.35 * 4 / 0.001) = 37.4, drawn at 37: 61.7
  EXPECT_EQ(views::speed_summary(state), (views::SpeedSummary{.fullest_count = 2,
                                                              .fullest_speed = 30,
                                                              .curve_peak_speed = 62,
                                                              .mean_speed = 102,
                                                              .beyond = 1,
                                                              .beyond_speed = 225}));
}

TEST(SpeedSummary, OfATieNamesTheSlowerBinAndOfNoParticleNothing) {
  gas::SimulationState state = views_test::vessel(2, 1, true);
  // The faster particle comes first, so the tie cannot be settled by particle order.
  state.particles[1].vx = 100;
  state.particles[2].vx = 10;
  const views::SpeedSummary tie = views::speed_summary(state);
  EXPECT_EQ(tie.fullest_count, 1);
  EXPECT_EQ(tie.fullest_speed, 10);
  EXPECT_EQ(tie.mean_speed, 55);

  // The velocities stay in the array; the count alone must keep them out, and the mean must be 0
  // rather than 0 / 0.
  state.n_particles = 0;
  const views::SpeedSummary none = views::speed_summary(state);
  EXPECT_EQ(none.fullest_count, 0);
  EXPECT_EQ(none.mean_speed, 0);
  EXPECT_EQ(none.beyond, 0);
}

}  // namespace
