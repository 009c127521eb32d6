#include "speed_laws.h"

#include <cmath>
#include <numbers>

namespace mixing {

namespace {

// the constants of the speed view's curve
constexpr double kCurveTemperatureFactor = 0.35;
constexpr double kCurveHeightFactor = 0.2;
constexpr double kCurveExponentFactor = 0.001;
// pixels of bar height for the whole of the particles in one bin
constexpr double kBarPixelsPerWhole = 500.0;

// the curve's formula at a real column, so that any speed has its height
double height_at(double column, double temperature) {
  const double s = kCurveTemperatureFactor * temperature;
  return std::pow(s, -1.5) * kCurveHeightFactor * column * column *
         std::exp(column * -kCurveExponentFactor * column / s);
}

}  // namespace

double maxwell_2d_density(double speed, double sigma) {
  const double s2 = sigma * sigma;
  return speed / s2 * std::exp(-speed * speed / (2 * s2));
}

double maxwell_2d_cdf(double speed, double sigma) {
  return 1 - std::exp(-speed * speed / (2 * sigma * sigma));
}

double maxwell_3d_density(double speed, double sigma) {
  const double x = speed / sigma;
  return std::sqrt(2 / std::numbers::pi) * x * x / sigma * std::exp(-x * x / 2);
}

double maxwell_3d_cdf(double speed, double sigma) {
  const double x = speed / sigma;
  return std::erf(x / std::numbers::sqrt2) -
         std::sqrt(2 / std::numbers::pi) * x * std::exp(-x * x / 2);
}

double initial_sampling_sigma(double temperature) { return std::sqrt(500 * temperature); }

double drawn_curve_height(int column, double temperature) { return height_at(column, temperature); }

double drawn_curve_sigma(double temperature) {
  const double columns_per_speed = 1 / kSpeedPerColumn;
  return std::sqrt(kCurveTemperatureFactor * temperature /
                   (2 * kCurveExponentFactor * columns_per_speed * columns_per_speed));
}

double drawn_curve_bin_share(double speed, double temperature) {
  return height_at(speed / kSpeedPerColumn, temperature) / kBarPixelsPerWhole;
}

}  // namespace mixing
