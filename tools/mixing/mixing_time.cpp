/*
 * Finds when a series first falls to a threshold, by a single value or by a running mean, and
 * gives ticks counted from 1.
 */
#include "mixing_time.h"

#include <cstddef>

namespace mixing {

std::optional<int> first_tick_at_or_below(const ShareSeries& shares, int threshold) {
  for (std::size_t i = 0; i < shares.size(); ++i) {
    if (shares[i] <= threshold) return static_cast<int>(i) + 1;
  }
  return std::nullopt;
}

std::optional<int> first_tick_mean_at_or_below(const ShareSeries& shares, int window,
                                               double threshold) {
  if (window <= 0) return std::nullopt;
  const auto width = static_cast<std::size_t>(window);
  long sum = 0;
  for (std::size_t i = 0; i < shares.size(); ++i) {
    sum += shares[i];
    if (i >= width) sum -= shares[i - width];
    // Comparing sums avoids a division: a mean of at most 55 over 30 ticks is a sum of at most
    // 1650.
    if (i + 1 >= width && sum <= threshold * window) return static_cast<int>(i) + 1;
  }
  return std::nullopt;
}

}  // namespace mixing
