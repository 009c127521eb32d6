#include "gas/trigonometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "gas/random_source.h"

namespace {

using gas::kQuarterTurn;

/// Distance of `value` from `truth` in units in the last place of a double at `truth`.
long double ulps_from(double value, long double truth) {
  int exponent = 0;
  std::frexp(truth, &exponent);
  // below the normal range a double's spacing stays that of the smallest subnormal
  const long double ulp = std::fmax(std::ldexp(1.0L, exponent - 53), 0x1p-1074L);
  return std::fabs(value - truth) / ulp;
}

std::vector<double> grid() {
  constexpr int kSteps = 1'000'000;
  std::vector<double> angles;
  for (int k = 0; k <= kSteps; ++k) angles.push_back(kQuarterTurn * k / kSteps);
  return angles;
}

// formed as the start state forms its directions
std::vector<double> drawn() {
  gas::SeededRandom random(7);
  std::vector<double> angles(1'000'000);
  for (double& angle : angles) angle = random.uniform_real() * kQuarterTurn;
  return angles;
}

// the thousand doubles on each side of both ends and of the eighth turn where the
// evaluation switches to the complement, and every power of two down to the subnormals
std::vector<double> edges() {
  std::vector<double> angles;
  for (const double centre : {0.0, kQuarterTurn * 0.5, kQuarterTurn}) {
    double below = centre;
    double above = centre;
    for (int k = 0; k < 1000; ++k) {
      if (below > 0) angles.push_back(below = std::nextafter(below, 0.0));
      if (above < kQuarterTurn) angles.push_back(above = std::nextafter(above, 2.0));
    }
    angles.push_back(centre);
  }
  for (int exponent = 0; exponent >= -1074; --exponent) angles.push_back(std::ldexp(1.0, exponent));
  return angles;
}

struct AngleSet {
  const char* name;
  std::vector<double> (*angles)();
};

void PrintTo(const AngleSet& set, std::ostream* out) { *out << set.name; }

class Trigonometry : public ::testing::TestWithParam<AngleSet> {};

// the long double functions carry 11 bits beyond a double's, which is what the check needs
TEST_P(Trigonometry, StaysWithinOneUnitInTheLastPlace) {
  long double worst_sine = 0;
  long double worst_cosine = 0;
  double worst_sine_angle = 0;
  double worst_cosine_angle = 0;
  for (const double theta : GetParam().angles()) {
    ASSERT_GE(theta, 0.0);
    ASSERT_LE(theta, kQuarterTurn);
    const long double sine_error =
        ulps_from(gas::sine(theta), std::sin(static_cast<long double>(theta)));
    const long double cosine_error =
        ulps_from(gas::cosine(theta), std::cos(static_cast<long double>(theta)));
    if (sine_error > worst_sine) {
      worst_sine = sine_error;
      worst_sine_angle = theta;
    }
    if (cosine_error > worst_cosine) {
      worst_cosine = cosine_error;
      worst_cosine_angle = theta;
    }
  }
  EXPECT_LT(worst_sine, 1.0L) << "sine at " << std::hexfloat << worst_sine_angle;
  EXPECT_LT(worst_cosine, 1.0L) << "cosine at " << std::hexfloat << worst_cosine_angle;
  RecordProperty("largest_sine_error_ulp", std::to_string(static_cast<double>(worst_sine)));
  RecordProperty("largest_cosine_error_ulp", std::to_string(static_cast<double>(worst_cosine)));
}

INSTANTIATE_TEST_SUITE_P(Angles, Trigonometry,
                         ::testing::Values(AngleSet{"Grid", grid}, AngleSet{"Drawn", drawn},
                                           AngleSet{"Edges", edges}),
                         [](const auto& info) { return std::string(info.param.name); });

// the start state scaled its angles by glibc's asin(1.0), the double nearest pi/2, before;
// the same bits keep the angles its seeds gave
TEST(QuarterTurn, IsTheDoubleNearestHalfPi) {
  const long double half_pi = std::acos(-1.0L) / 2;
  const long double error = std::fabs(kQuarterTurn - half_pi);
  EXPECT_LT(error, std::fabs(std::nextafter(kQuarterTurn, 0.0) - half_pi));
  EXPECT_LT(error, std::fabs(std::nextafter(kQuarterTurn, 2.0) - half_pi));
}

}  // namespace
