// The theoretical speed curve of the speed picture as a bare formula, free of any drawing, so
// that what measures against the drawn curve uses the very one the picture draws.
#pragma once

#include <cmath>

namespace views {

/// The temperature setting enters the curve multiplied by this.
inline constexpr double kCurveTemperatureFactor = 0.35;
/// The factor of the curve's height.
inline constexpr double kCurveHeightFactor = 0.2;
/// The factor of the curve's exponent.
inline constexpr double kCurveExponentFactor = 0.001;

/// Height of the curve above the picture's base line at `column` (pixels, also between
/// columns): 0.2 i^2 (0.35 T)^-1.5 exp(-0.001 i^2 / (0.35 T)) for the temperature setting T.
inline double speed_curve_height(double column, double temperature) {
  const double s = kCurveTemperatureFactor * temperature;
  const double a = std::pow(s, -1.5) * kCurveHeightFactor * column * column;
  const double e = std::exp((column * -kCurveExponentFactor * column) / s);
  return e * a;
}

}  // namespace views
