/*
 * Checks how speeds are shared out over the histogram bins, both from a distribution function and
 * from counted histograms, and how two such sets of shares are compared. The part beyond the last
 * bin is kept apart, so a full set sums to 1 only when it is included.
 */
#include "speed_bins.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "speed_laws.h"

namespace {

// speeds spread evenly over 0..230: bin 1 is half a bin wide, as is the part beyond 225
TEST(LawShares, FollowTheProgramsBinEdges) {
  const mixing::BinShares shares =
      mixing::law_shares([](double v) { return std::min(v / 230, 1.0); });
  // Bin 1 covers 0 to 5 and each later bin 10 units, so the 23rd ends at 225.
  EXPECT_NEAR(shares.in_bin[1], 5.0 / 230, 1e-12);
  for (int k = 2; k <= gas::kSpeedBins; ++k) EXPECT_NEAR(shares.in_bin[k], 10.0 / 230, 1e-12) << k;
  EXPECT_NEAR(shares.beyond, 5.0 / 230, 1e-12);
}

TEST(LawShares, OfAMaxwellLawSumToOne) {
  const mixing::BinShares shares =
      mixing::law_shares([](double v) { return mixing::maxwell_2d_cdf(v, 77.5); });
  double sum = shares.beyond;
  for (int k = 1; k <= gas::kSpeedBins; ++k) sum += shares.in_bin[k];
  EXPECT_NEAR(sum, 1, 1e-12);
  // The two-dimensional law leaves exp(-225^2 / (2 * 77.5^2)), about 0.015, beyond 225.
  EXPECT_GT(shares.beyond, 0.01);  // at T = 8 some speeds lie beyond the last bin
}

TEST(ObservedShares, DivideEveryBinAndTheRestByTheTotal) {
  gas::SpeedHistogram first;
  first.counts[1] = 2;
  first.counts[23] = 1;
  first.beyond = 1;
  gas::SpeedHistogram second;
  second.counts[1] = 4;
  mixing::HistogramTotals totals;
  totals.add(first);
  totals.add(second);
  // The two histograms hold 4 speeds each, 8 in all: bin 1 has 6 / 8 and bin 23 has 1 / 8.
  const mixing::BinShares shares = mixing::observed_shares(totals);
  EXPECT_DOUBLE_EQ(shares.in_bin[1], 0.75);
  EXPECT_DOUBLE_EQ(shares.in_bin[23], 0.125);
  EXPECT_DOUBLE_EQ(shares.beyond, 0.125);
  // Totals without a single sample give shares of 0 rather than a division by zero.
  EXPECT_DOUBLE_EQ(mixing::observed_shares(mixing::HistogramTotals{}).in_bin[1], 0);
}

// Compares a distribution lying wholly in bin_a with one that keeps `split` there and moves the
// rest to bin_b; bin_b 0 stands for the part beyond the bins.
struct Distance {
  const char* name;
  int bin_a;
  int bin_b;
  double split;  // share of b that stays in bin_a
  double expected;
};

void PrintTo(const Distance& c, std::ostream* out) { *out << c.name; }

class TotalVariation : public testing::TestWithParam<Distance> {};

TEST_P(TotalVariation, IsHalfTheSumOfTheDifferences) {
  const Distance& c = GetParam();
  mixing::BinShares a;
  a.in_bin[c.bin_a] = 1;
  mixing::BinShares b;
  b.in_bin[c.bin_a] = c.split;
  if (c.bin_b == 0) {
    b.beyond = 1 - c.split;
  } else {
    // Adding keeps the whole share in place when bin_a and bin_b are the same bin.
    b.in_bin[c.bin_b] += 1 - c.split;
  }
  // For QuarterMoved the differences are 0.25 in bin 5 and 0.25 in bin 9, and half their sum is
  // 0.25. The swapped call checks that the order of the arguments does not matter.
  EXPECT_NEAR(mixing::total_variation(a, b), c.expected, 1e-12);
  EXPECT_NEAR(mixing::total_variation(b, a), c.expected, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, TotalVariation,
                         testing::Values(Distance{"Same", 5, 5, 0, 0},
                                         Distance{"Disjoint", 5, 6, 0, 1},
                                         Distance{"QuarterMoved", 5, 9, 0.75, 0.25},
                                         Distance{"MovedBeyondTheBins", 23, 0, 0.5, 0.5}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
