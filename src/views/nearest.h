// Real-to-int conversion of the views: every coordinate, count and bin is
// taken to the nearest integer, halves to even.
#pragma once

#include <cmath>
#include <limits>
#include <optional>

namespace views {

/// The int nearest to v, halves to even (std::nearbyint); empty when v is not finite or the
/// result does not fit an int, so that nothing is ever converted out of range.
inline std::optional<int> nearest(double v) {
  const double whole = std::nearbyint(v);
  if (!(whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max())) {
    return std::nullopt;
  }
  return static_cast<int>(whole);
}

}  // namespace views
