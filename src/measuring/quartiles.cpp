/*
 * Sorts its own copy of a sample and reads three points from it by linear interpolation.
 */
#include "measuring/quartiles.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace measuring {

namespace {

// the point at `fraction` of a sorted, non-empty sample
double point_at(const std::vector<double>& sorted, double fraction) {
  const double position = fraction * static_cast<double>(sorted.size() - 1);
  const double below = std::trunc(position);
  const auto index = static_cast<std::size_t>(below);
  // Of the fractions asked for, this catches a sample of one. For 1, 2, 3, 4 at 0.25 the position
  // is 0.75, giving 1.75.
  if (index + 1 >= sorted.size()) return sorted.back();
  return sorted[index] + (position - below) * (sorted[index + 1] - sorted[index]);
}

}  // namespace

Quartiles quartiles(std::vector<double> sample) {
  if (sample.empty()) return {};
  std::sort(sample.begin(), sample.end());
  return {point_at(sample, 0.25), point_at(sample, 0.5), point_at(sample, 0.75)};
}

}  // namespace measuring
