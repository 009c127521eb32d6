// The table of runs a class reads its times to mixing from.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "measuring/recording.h"
#include "text/translatable.h"

namespace measuring {

/// The shares of the red gas in the left half, percent, whose first reaching the table gives:
/// the thresholds the lesson guides use.
inline constexpr std::array<int, 2> kThresholds = {55, 50};

/// The table's text, in the catalogue's language: a heading per column (run, temperature, N or
/// 2N, seed, how long it ran, the time to each threshold) and a row per run kept, the oldest
/// first; times in seconds to a tenth, "—" where there is no value.
struct MixingTable {
  std::vector<std::string> headings;
  std::vector<std::vector<std::string>> rows;
};

MixingTable mixing_table(const Recording& recording, const text::Catalog& catalog);

}  // namespace measuring
