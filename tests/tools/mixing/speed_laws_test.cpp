#include "speed_laws.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

namespace {

// Simpson's rule over [0, upper] with 20000 intervals
double integral(const std::function<double(double)>& f, double upper) {
  constexpr int kIntervals = 20000;
  const double h = upper / kIntervals;
  double sum = f(0) + f(upper);
  for (int k = 1; k < kIntervals; ++k) sum += f(k * h) * (k % 2 == 1 ? 4 : 2);
  return sum * h / 3;
}

struct Law {
  const char* name;
  std::function<double(double, double)> density;
  std::function<double(double, double)> cdf;
  double mode_over_sigma;
};

void PrintTo(const Law& c, std::ostream* out) { *out << c.name; }

class SpeedLaw : public testing::TestWithParam<Law> {};

TEST_P(SpeedLaw, DensityIntegratesToOneAndToItsDistributionFunction) {
  const Law& law = GetParam();
  for (const double sigma : {20.0, 54.8, 77.5}) {
    const auto f = [&](double v) { return law.density(v, sigma); };
    EXPECT_NEAR(integral(f, 12 * sigma), 1, 1e-9) << sigma;
    for (const double v : {0.5 * sigma, sigma, 2.5 * sigma}) {
      EXPECT_NEAR(integral(f, v), law.cdf(v, sigma), 1e-9) << sigma << " at " << v;
    }
  }
}

TEST_P(SpeedLaw, HasItsModeWhereTheLawSays) {
  const Law& law = GetParam();
  const double sigma = 54.8;
  const double mode = law.mode_over_sigma * sigma;
  EXPECT_GT(law.density(mode, sigma), law.density(mode * 0.99, sigma));
  EXPECT_GT(law.density(mode, sigma), law.density(mode * 1.01, sigma));
}

INSTANTIATE_TEST_SUITE_P(Laws, SpeedLaw,
                         testing::Values(Law{"TwoDimensional", mixing::maxwell_2d_density,
                                             mixing::maxwell_2d_cdf, 1.0},
                                         Law{"ThreeDimensional", mixing::maxwell_3d_density,
                                             mixing::maxwell_3d_cdf, std::sqrt(2.0)}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CurvePoint {
  int temperature;
  int highest_column;
  double height;
};

void PrintTo(const CurvePoint& c, std::ostream* out) { *out << "T" << c.temperature; }

class DrawnCurve : public testing::TestWithParam<CurvePoint> {};

// the highest columns and heights of the speed view's curve
TEST_P(DrawnCurve, PeaksAtTheViewsColumnWithItsHeight) {
  const CurvePoint& c = GetParam();
  const double t = c.temperature;
  const double h = mixing::drawn_curve_height(c.highest_column, t);
  EXPECT_NEAR(h, c.height, 0.05);
  EXPECT_GT(h, mixing::drawn_curve_height(c.highest_column - 1, t));
  EXPECT_GT(h, mixing::drawn_curve_height(c.highest_column + 1, t));
  // the three-dimensional law with the curve's sigma peaks at sqrt(2) sigma on the bars' axis,
  // which is column sqrt(350 T)
  EXPECT_NEAR(std::sqrt(2.0) * mixing::drawn_curve_sigma(t) / mixing::kSpeedPerColumn,
              std::sqrt(350 * t), 1e-9);
  // a bar at the curve's own speed is as high as the curve
  EXPECT_NEAR(500 * mixing::drawn_curve_bin_share(c.highest_column * mixing::kSpeedPerColumn, t), h,
              1e-9);
}

INSTANTIATE_TEST_SUITE_P(Temperatures, DrawnCurve,
                         testing::Values(CurvePoint{2, 26, 87.9}, CurvePoint{4, 37, 62.2},
                                         CurvePoint{5, 42, 55.6}, CurvePoint{8, 53, 44.0}),
                         [](const auto& info) {
                           // append, not operator+: GCC 12 at -O3 warns falsely on the latter
                           return std::string("T").append(std::to_string(info.param.temperature));
                         });

// the sampling shape d^2 exp(-d^2 / (1000 T)) peaks at sqrt(1000 T)
TEST(InitialSampling, SigmaPutsTheThreeDimensionalModeAtTheMostProbableSpeed) {
  for (const double t : {2.0, 4.0, 8.0}) {
    EXPECT_NEAR(std::sqrt(2.0) * mixing::initial_sampling_sigma(t), std::sqrt(1000 * t), 1e-9);
  }
}

}  // namespace
