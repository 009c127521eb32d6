/*
 * Gives densities and distribution functions of the two- and three-dimensional speed laws, and
 * reads the program's drawn curve in the same terms. The curve's height comes from the views code
 * and its width from the constants there, so both follow a change made in the views. The laws
 * divide by sigma, which must not be zero.
 */
#include "speed_laws.h"

#include <cmath>
#include <numbers>

#include "views/speed_curve.h"

namespace mixing {

namespace {

// pixels of bar height for the whole of the particles in one bin
constexpr double kBarPixelsPerWhole = 500.0;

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

double drawn_curve_height(int column, double temperature) {
  return views::speed_curve_height(column, temperature);
}

double drawn_curve_sigma(double temperature) {
  const double columns_per_speed = 1 / kSpeedPerColumn;
  // Matches exponents: with column i = 0.6 v, the factor 0.001 i^2 / (0.35 T) must equal v^2 / (2
  // sigma^2). At temperature 4 sigma is about 44.1, just under the 44.7 of initial_sampling_sigma.
  return std::sqrt(views::kCurveTemperatureFactor * temperature /
                   (2 * views::kCurveExponentFactor * columns_per_speed * columns_per_speed));
}

double drawn_curve_bin_share(double speed, double temperature) {
  // Speed 50 is read at column 30; a height of 50 pixels there means a share of 0.1.
  return views::speed_curve_height(speed / kSpeedPerColumn, temperature) / kBarPixelsPerWhole;
}

}  // namespace mixing
