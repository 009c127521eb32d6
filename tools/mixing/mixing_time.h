// When the gases count as mixed, read off the series of values that gauge 1
// shows: the red gas's share of the left half, in percent, after each tick.
#pragma once

#include <optional>
#include <vector>

namespace mixing {

/// Gauge 1 after ticks 1, 2, 3, ... (element 0 is the share after the first tick), percent.
using ShareSeries = std::vector<int>;

/// The first tick (counted from 1) after which the share is at or below `threshold` percent;
/// empty if it never is. This is the moment a teacher watching the gauge would call.
std::optional<int> first_tick_at_or_below(const ShareSeries& shares, int threshold);

/// The first tick after which the mean of the last `window` shares, that tick's included, is at
/// or below `threshold` percent; ticks before the first full window do not count. Averaging over
/// about a second keeps a single lucky frame of a small gas from counting as mixed.
std::optional<int> first_tick_mean_at_or_below(const ShareSeries& shares, int window,
                                               double threshold);

}  // namespace mixing
