// Laws of the particle speeds, in pixels per unit of model time: the Maxwell law
// of a two-dimensional gas, which elastic collisions of discs lead to; the
// three-dimensional shape v^2 exp(-v^2 / 2 sigma^2) from which the initial
// state draws its speeds; and the curve the program draws over the histogram.
#pragma once

namespace mixing {

/// Maxwell speed density of a two-dimensional gas, (v / sigma^2) exp(-v^2 / (2 sigma^2)), where
/// sigma^2 is the mean square of one velocity component (half the mean square speed).
double maxwell_2d_density(double speed, double sigma);
/// Its distribution function, 1 - exp(-v^2 / (2 sigma^2)).
double maxwell_2d_cdf(double speed, double sigma);

/// Maxwell speed density of a three-dimensional gas,
/// sqrt(2 / pi) (v^2 / sigma^3) exp(-v^2 / (2 sigma^2)).
double maxwell_3d_density(double speed, double sigma);
/// Its distribution function, erf(v / (sqrt 2 sigma)) - sqrt(2 / pi) (v / sigma) exp(-v^2 / 2
/// sigma^2).
double maxwell_3d_cdf(double speed, double sigma);

/// The sigma of the initial state's sampling shape d^2 exp(-d^2 / (1000 T)): sqrt(500 T). Its
/// mean square speed, 1500 T, is kept by the elastic collisions, so the gas settles into the
/// two-dimensional law with sigma^2 = 750 T.
double initial_sampling_sigma(double temperature);

/// Height of the program's drawn curve at column i of the speed picture, pixels above its base:
/// 0.2 i^2 (0.35 T)^-1.5 exp(-0.001 i^2 / (0.35 T)), the formula of the speed view.
double drawn_curve_height(int column, double temperature);

/// Speed units per column on the speed picture's axis: the bars put 10 units on 6 columns, and
/// the views read the curve on that axis (views::curve_peak_speed).
inline constexpr double kSpeedPerColumn = 10.0 / 6.0;

/// The drawn curve read on the bars' axis, v = kSpeedPerColumn i, is the three-dimensional shape
/// v^2 exp(-v^2 / (2 sigma^2)) with 2 sigma^2 = 0.35 T / (0.001 * 0.6^2), that is sigma^2 = 486 T.
double drawn_curve_sigma(double temperature);

/// The share of the particles in a bin 10 speed units wide that the curve's height at `speed`
/// stands for: a bar of m of n particles is 500 m / n pixels high.
double drawn_curve_bin_share(double speed, double temperature);

}  // namespace mixing
