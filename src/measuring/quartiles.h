// The median and the quartiles of a sample: what many runs of one setting give, with their spread.
#pragma once

#include <vector>

namespace measuring {

/// Lower quartile, median and upper quartile of a sample.
struct Quartiles {
  double lower = 0;
  double median = 0;
  double upper = 0;
};

/// The 25 %, 50 % and 75 % points, each interpolated linearly between the two nearest sorted
/// values (position p (n - 1) for the fraction p); all zero for an empty sample.
Quartiles quartiles(std::vector<double> sample);

}  // namespace measuring
