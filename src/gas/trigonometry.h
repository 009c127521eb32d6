// Sine and cosine of an angle within a quarter turn, from + and × alone: the C libraries'
// own sin and cos differ in the last place, and a seed must give the same gas everywhere.
#pragma once

namespace gas {

/// The double nearest pi/2, radians: what asin(1.0) gives.
inline constexpr double kQuarterTurn = 0x1.921fb54442d18p+0;

/// sin(theta) for theta in [0, kQuarterTurn] radians, within one unit in the last place.
double sine(double theta);

/// cos(theta) for theta in [0, kQuarterTurn] radians, within one unit in the last place.
double cosine(double theta);

}  // namespace gas
