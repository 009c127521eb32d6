/*
 * Feeds synthetic decays towards 50 into the relaxation fit and expects the time constant back, or
 * nullopt where nothing decays.
 */
#include "relaxation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace {

constexpr double kTimeStep = 0.03;

// 50 + excess exp(-t / tau) after ticks 1..n
std::vector<double> decay(double excess, double tau, int ticks) {
  std::vector<double> shares;
  // The first share is already one time step into the decay, since k starts at 1.
  for (int k = 1; k <= ticks; ++k) shares.push_back(50 + excess * std::exp(-k * kTimeStep / tau));
  return shares;
}

TEST(RelaxationTime, RecoversTheTimeOfAnExactDecay) {
  for (const double tau : {1.5, 4.0, 12.0}) {
    const std::optional<double> fitted = mixing::relaxation_time(decay(45, tau, 3000), kTimeStep);
    ASSERT_TRUE(fitted.has_value()) << tau;
    EXPECT_NEAR(*fitted, tau, 1e-9 * tau);
  }
}

// the plateau at the start, before the gases meet, lies above 30 points and is left out
TEST(RelaxationTime, IgnoresThePlateauBeforeTheGasesMeet) {
  std::vector<double> shares(200, 100);
  for (const double share : decay(45, 4.0, 3000)) shares.push_back(share);
  // The 200 leading ticks delay the decay by 6 time units, which changes the fitted amplitude but
  // not the time constant.
  const std::optional<double> fitted = mixing::relaxation_time(shares, kTimeStep);
  ASSERT_TRUE(fitted.has_value());
  EXPECT_NEAR(*fitted, 4.0, 1e-9);
}

TEST(RelaxationTime, EmptyWithoutAFallingExcess) {
  EXPECT_EQ(mixing::relaxation_time(std::vector<double>(100, 100), kTimeStep), std::nullopt);
  // These excesses, 10 to 13, are within 30 points but rise, so they give no decay time.
  EXPECT_EQ(mixing::relaxation_time({60, 61, 62, 63}, kTimeStep), std::nullopt);
  EXPECT_EQ(mixing::relaxation_time({}, kTimeStep), std::nullopt);
}

}  // namespace
