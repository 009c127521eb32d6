/*
 * Puts counted speeds and a speed law into the same form, shares of one whole, so that
 * total_variation can compare them. Histograms are pooled as counts first and divided once in
 * observed_shares, so a fuller histogram weighs more.
 */
#include "speed_bins.h"

#include <algorithm>
#include <cmath>

namespace mixing {

void HistogramTotals::add(const gas::SpeedHistogram& histogram) {
  for (int k = 1; k <= gas::kSpeedBins; ++k) counts[k] += histogram.counts[k];
  beyond += histogram.beyond;
}

void HistogramTotals::add(const HistogramTotals& other) {
  for (int k = 1; k <= gas::kSpeedBins; ++k) counts[k] += other.counts[k];
  beyond += other.beyond;
}

BinShares observed_shares(const HistogramTotals& totals) {
  long sum = totals.beyond;
  for (int k = 1; k <= gas::kSpeedBins; ++k) sum += totals.counts[k];
  BinShares shares;
  // Returning here avoids 0/0, whose NaN would carry through total_variation.
  if (sum == 0) return shares;
  for (int k = 1; k <= gas::kSpeedBins; ++k) {
    shares.in_bin[k] = static_cast<double>(totals.counts[k]) / static_cast<double>(sum);
  }
  shares.beyond = static_cast<double>(totals.beyond) / static_cast<double>(sum);
  return shares;
}

BinShares law_shares(const std::function<double(double)>& cdf) {
  BinShares shares;
  const double half_width = gas::kSpeedBinWidth / 2;
  for (int k = 1; k <= gas::kSpeedBins; ++k) {
    const double centre = gas::kSpeedBinWidth * (k - 1);
    // Bin 1 has centre 0, so its lower edge would be -5; a law in the square of the speed gives
    // cdf(-5) = cdf(5), and without the clamp the bin would get no share.
    shares.in_bin[k] = cdf(centre + half_width) - cdf(std::max(0.0, centre - half_width));
  }
  shares.beyond = 1 - cdf(gas::kSpeedBinWidth * (gas::kSpeedBins - 1) + half_width);
  return shares;
}

double total_variation(const BinShares& a, const BinShares& b) {
  double sum = std::fabs(a.beyond - b.beyond);
  for (int k = 1; k <= gas::kSpeedBins; ++k) sum += std::fabs(a.in_bin[k] - b.in_bin[k]);
  return sum / 2;
}

}  // namespace mixing
