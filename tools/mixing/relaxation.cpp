/*
 * Turns the decay of the mean share into a straight line, ln(excess) against model time, and reads
 * tau off its slope.
 */
#include "relaxation.h"

#include <cmath>
#include <cstddef>

#include "line_fit.h"

namespace mixing {

namespace {

constexpr double kSmallestExcess = 5;
constexpr double kLargestExcess = 30;

}  // namespace

std::optional<double> relaxation_time(const std::vector<double>& mean_shares, double time_step) {
  std::vector<double> times;
  std::vector<double> logs;
  for (std::size_t k = 0; k < mean_shares.size(); ++k) {
    const double excess = mean_shares[k] - 50;
    if (excess >= kSmallestExcess && excess <= kLargestExcess) {
      times.push_back(static_cast<double>(k + 1) * time_step);
      logs.push_back(std::log(excess));
    }
  }
  if (times.size() < 2) return std::nullopt;
  const LineFit fit = fit_line(times, logs);
  // Written as a negation so that a NaN slope is refused too; a slope of -0.05 gives tau = 20.
  if (!(fit.slope < 0)) return std::nullopt;
  return -1 / fit.slope;
}

}  // namespace mixing
