// The table of runs a class reads its times to mixing from.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "measuring/quartiles.h"
#include "measuring/recording.h"
#include "text/translatable.h"

namespace measuring {

/// The shares of the red gas in the left half, percent, whose first reaching the table gives:
/// the thresholds the lesson guides use.
inline constexpr std::array<int, 2> kThresholds = {55, 50};

/// The seconds from Start over which the table compares the two gases' crossings: long enough for
/// a few molecules of each to cross, short enough that few have come back and that the gases
/// have not yet begun to push on each other, which evens their pace out (merenka-mixing
/// --graham: over 40 seeds at N, 1.51 against the theory's 1.465 for NH3/HCl at 5 s, 1.32 at
/// 20 s).
inline constexpr int kCrossingSeconds = 5;

/// The table's text, in the catalogue's language: a heading per column (run, temperature, N or
/// 2N, seed, how long it ran, the time to each threshold) and a row per run kept, the oldest
/// first; times in seconds to a tenth, "—" where there is no value. Where a run kept has gases
/// of unequal masses, three columns more: each run's gases, the lighter gas's molecules in the
/// other half over the heavier's, summed over the ticks of the first kCrossingSeconds, and
/// Graham's law's ratio, the root of the heavier's mass over the lighter's.
struct MixingTable {
  std::vector<std::string> headings;
  std::vector<std::vector<std::string>> rows;
};

/// The lighter gas's molecules in the other half over the heavier's, summed over the run's ticks
/// up to kCrossingSeconds, with the root of the heavier's mass over the lighter's; none for a
/// run of equal masses, one not yet that long, or one whose heavier gas has not crossed.
struct CrossingRatio {
  double measured;
  double theory;
};
std::optional<CrossingRatio> crossing_ratio(const RunRecord& run);

/// What a series' runs give: for each of kThresholds, the median and quartiles of the seconds
/// to it over the runs that reached it, and how many did; where the masses differ, the crossing
/// ratio pooled over the runs (the lighter gas's crossings summed over every run, over the
/// heavier's) with the median and quartiles of the runs' own ratios; and Graham's law's ratio.
struct SeriesFigures {
  std::array<Quartiles, kThresholds.size()> seconds;
  std::array<int, kThresholds.size()> reached{};
  std::optional<double> pooled_ratio;
  Quartiles ratios;
  double theory = 0;
};
SeriesFigures series_figures(const SeriesRecord& series);

/// The table of the series kept, in the catalogue's language: a row per series, the oldest
/// first, with its number, temperature, N or 2N, gases, seeds (first–last), runs, and
/// "median [lower quartile–upper quartile]" of the seconds to each threshold; where a series kept
/// has gases of unequal masses, the pooled crossing ratio with the quartiles of the runs' own,
/// and Graham's law's ratio. No headings and no rows while no series is kept.
MixingTable series_table(const Recording& recording, const text::Catalog& catalog);

MixingTable mixing_table(const Recording& recording, const text::Catalog& catalog);

}  // namespace measuring
