#include "gas/trigonometry.h"

namespace gas {

namespace {

// pi/2 - kQuarterTurn, radians: with it the pair holds pi/2 to about 1e-33
constexpr double kQuarterTurnTail = 0x1.1a62633145c07p-54;

// the Taylor series' coefficients, each rounded once; for |x| <= pi/4 the first term left out
// is below 3e-18 of the result, a hundredth of a unit in the last place
constexpr double kSin3 = -1.0 / 6;
constexpr double kSin5 = 1.0 / 120;
constexpr double kSin7 = -1.0 / 5040;
constexpr double kSin9 = 1.0 / 362880;
constexpr double kSin11 = -1.0 / 39916800;
constexpr double kSin13 = 1.0 / 6227020800;
constexpr double kSin15 = -1.0 / 1307674368000;
constexpr double kSin17 = 1.0 / 355687428096000;
constexpr double kCos4 = 1.0 / 24;
constexpr double kCos6 = -1.0 / 720;
constexpr double kCos8 = 1.0 / 40320;
constexpr double kCos10 = -1.0 / 3628800;
constexpr double kCos12 = 1.0 / 479001600;
constexpr double kCos14 = -1.0 / 87178291200;
constexpr double kCos16 = 1.0 / 20922789888000;

/// sin(x + tail) for |x| <= pi/4 and |tail| at most half an ulp of x, radians. The small
/// terms are summed first and x is added last, so the one rounding of that sum dominates.
double sine_near_zero(double x, double tail) {
  const double z = x * x;
  const double v = z * x;
  const double r =
      kSin5 + z * (kSin7 + z * (kSin9 + z * (kSin11 + z * (kSin13 + z * (kSin15 + z * kSin17)))));
  // sin(x + tail) = sin(x) + tail cos(x), with cos(x) = 1 - z/2 to the precision tail needs
  return x - ((z * (0.5 * tail - v * r) - tail) - v * kSin3);
}

/// cos(x + tail) for |x| <= pi/4 and |tail| at most half an ulp of x, radians. 1 - z/2 is
/// rounded once and its rounding error carried into the small terms.
double cosine_near_zero(double x, double tail) {
  const double z = x * x;
  const double r =
      z *
      (kCos4 + z * (kCos6 + z * (kCos8 + z * (kCos10 + z * (kCos12 + z * (kCos14 + z * kCos16))))));
  const double half_z = 0.5 * z;
  const double w = 1.0 - half_z;
  // cos(x + tail) = cos(x) - tail sin(x), with sin(x) = x to the precision tail needs
  return w + (((1.0 - w) - half_z) + (z * r - x * tail));
}

/// pi/2 - theta for theta in [pi/4, pi/2] as a sum x + tail, |tail| at most half an ulp of x.
struct Complement {
  double x;
  double tail;
};

Complement complement(double theta) {
  // exact: theta lies within a factor of two of kQuarterTurn
  const double difference = kQuarterTurn - theta;
  const double x = difference + kQuarterTurnTail;
  // exact, as difference is 0 or at least 2^-53 > kQuarterTurnTail
  const double tail = (difference - x) + kQuarterTurnTail;
  return {x, tail};
}

constexpr double kEighthTurn = kQuarterTurn * 0.5;

}  // namespace

double sine(double theta) {
  if (theta <= kEighthTurn) return sine_near_zero(theta, 0.0);
  const Complement c = complement(theta);
  return cosine_near_zero(c.x, c.tail);
}

double cosine(double theta) {
  if (theta <= kEighthTurn) return cosine_near_zero(theta, 0.0);
  const Complement c = complement(theta);
  return sine_near_zero(c.x, c.tail);
}

}  // namespace gas
