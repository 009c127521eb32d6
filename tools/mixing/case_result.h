// The runs of one setting (particle count and temperature) gathered together.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "run_record.h"

namespace mixing {

/// The moments one run counts as mixed, in ticks after Start; empty when not within the run.
struct MixingTicks {
  std::optional<int> gauge_55;   ///< gauge 1 first shows 55 % or less
  std::optional<int> gauge_50;   ///< gauge 1 first shows 50 % or less: the two gauges meet
  std::optional<int> second_55;  ///< gauge 1 averaged over the last second (30 ticks) first <= 55
};

/// Reads the three moments off a run's gauge 1 series.
MixingTicks mixing_ticks(const ShareSeries& shares);

/// A far jump with the run it came from.
struct SeededFarJump {
  FarJump jump;
  std::uint64_t seed = 0;
};

/// Everything kept of the runs of one setting.
struct CaseResult {
  int n_particles = 0;
  int temperature = 0;
  double time_step = 0;
  std::vector<MixingTicks> mixing;                        ///< one per run
  std::vector<double> share_sums;                         ///< per tick, summed over the runs
  std::vector<HistogramTotals> speeds;                    ///< settled, one per run
  std::array<HistogramTotals, kEarlyTicks.size()> early;  ///< at kEarlyTicks, all runs
  double speed_sum = 0, speed_squares = 0;                ///< over all snapshots of all runs
  long speed_samples = 0;
  long particle_ticks = 0;
  std::vector<double> far_jump_distances;  ///< pixels, every far jump
  std::optional<SeededFarJump> farthest;   ///< the longest far jump
  std::vector<double> energy_changes;      ///< relative, end against start, one per run

  /// Folds one run in.
  void add(const RunRecord& record, std::uint64_t seed);
  /// Number of runs folded in.
  int runs() const;
  /// Mean gauge 1 per tick over the runs.
  std::vector<double> mean_shares() const;
  /// The speed histogram summed over the first `runs` runs.
  HistogramTotals speeds_of_first(int runs) const;
  /// Mean square speed of all sampled speeds.
  double mean_square_speed() const;
  /// Mean of all sampled speeds.
  double mean_speed() const;
};

}  // namespace mixing
