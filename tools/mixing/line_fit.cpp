/*
 * Fits the line in two passes, first the means and then the sums of deviations from them, and
 * measures the residuals in a third.
 */
#include "line_fit.h"

#include <cmath>
#include <cstddef>

namespace mixing {

LineFit fit_line(const std::vector<double>& xs, const std::vector<double>& ys) {
  const auto n = static_cast<double>(xs.size());
  double mean_x = 0;
  double mean_y = 0;
  for (std::size_t k = 0; k < xs.size(); ++k) {
    mean_x += xs[k] / n;
    mean_y += ys[k] / n;
  }
  double sxx = 0;
  double sxy = 0;
  for (std::size_t k = 0; k < xs.size(); ++k) {
    sxx += (xs[k] - mean_x) * (xs[k] - mean_x);
    sxy += (xs[k] - mean_x) * (ys[k] - mean_y);
  }
  LineFit fit;
  // For (0, 1), (1, 3), (2, 5) sxx is 2 and sxy is 4, so the slope is 2 and the intercept 3 - 2 x
  // 1 = 1.
  fit.slope = sxy / sxx;
  fit.intercept = mean_y - fit.slope * mean_x;
  double squares = 0;
  for (std::size_t k = 0; k < xs.size(); ++k) {
    const double residual = ys[k] - (fit.intercept + fit.slope * xs[k]);
    squares += residual * residual;
  }
  fit.rms_residual = std::sqrt(squares / n);
  return fit;
}

}  // namespace mixing
