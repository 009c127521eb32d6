// A straight line fitted by least squares, to tell a power law from an
// Arrhenius law in the mixing times.
#pragma once

#include <vector>

namespace mixing {

/// y = intercept + slope x, with the root mean square of the residuals.
struct LineFit {
  double intercept = 0;
  double slope = 0;
  double rms_residual = 0;
};

/// The least-squares line through the points (xs[k], ys[k]); needs at least two distinct xs.
LineFit fit_line(const std::vector<double>& xs, const std::vector<double>& ys);

}  // namespace mixing
