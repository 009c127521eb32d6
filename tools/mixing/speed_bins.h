// The program's 23 speed bins as shares of the particles, observed or expected
// from a law, and the distance between two such sets of shares.
#pragma once

#include <array>
#include <functional>

#include "gas/measurements.h"

namespace mixing {

/// Shares of the particles per speed bin, bins 1..23 as the speed histogram sorts them.
struct BinShares {
  std::array<double, gas::kSpeedBins + 1> in_bin{};  ///< in_bin[1..23]; in_bin[0] unused
  double beyond = 0;                                 ///< faster than 225, in no bin
};

/// Counts summed over many histograms.
struct HistogramTotals {
  std::array<long, gas::kSpeedBins + 1> counts{};  ///< counts[1..23]; counts[0] unused
  long beyond = 0;
  /// Adds the counts of one histogram.
  void add(const gas::SpeedHistogram& histogram);
  /// Adds the counts of other totals.
  void add(const HistogramTotals& other);
};

/// The totals as shares of their sum; all zero when they hold no particle.
BinShares observed_shares(const HistogramTotals& totals);

/// The shares a speed law with distribution function `cdf` gives each bin: bin k holds the
/// speeds nearest to 10 (k - 1), so it spans 10 (k - 1) - 5 to 10 (k - 1) + 5 (bin 1 from 0).
BinShares law_shares(const std::function<double(double)>& cdf);

/// Total variation distance, half the sum of the absolute differences over the bins and the
/// share beyond them: 0 for the same shares, 1 for shares with nothing in common.
double total_variation(const BinShares& a, const BinShares& b);

}  // namespace mixing
