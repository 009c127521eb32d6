/*
 * Folds single runs into one setting's raw sums and lists through add, and leaves the means to be
 * divided out on request, so further runs can be added without rescaling.
 */
#include "case_result.h"

#include <algorithm>
#include <cstddef>

namespace mixing {

namespace {

// ticks in one second of the program's clock, 30 ticks of 33 ms
constexpr int kTicksPerSecond = 30;
constexpr int kNearlyMixed = 55;
constexpr int kHalf = 50;

}  // namespace

MixingTicks mixing_ticks(const ShareSeries& shares) {
  return {first_tick_at_or_below(shares, kNearlyMixed), first_tick_at_or_below(shares, kHalf),
          first_tick_mean_at_or_below(shares, kTicksPerSecond, kNearlyMixed)};
}

void CaseResult::add(const RunRecord& record, std::uint64_t seed) {
  mixing.push_back(mixing_ticks(record.shares));
  // Grows with zeros to the longest run so far. mean_shares still divides each tick by the number
  // of runs, so its means hold only for runs of equal length.
  share_sums.resize(std::max(share_sums.size(), record.shares.size()));
  for (std::size_t k = 0; k < record.shares.size(); ++k) share_sums[k] += record.shares[k];
  speeds.push_back(record.speeds);
  for (std::size_t k = 0; k < early.size(); ++k) early[k].add(record.early[k]);
  speed_sum += record.speed_sum;
  speed_squares += record.speed_squares;
  speed_samples += record.speed_samples;
  particle_ticks += record.particle_ticks;
  for (const FarJump& jump : record.far_jumps) {
    far_jump_distances.push_back(jump.move.distance);
    // The strict comparison keeps the earlier jump on a tie.
    if (!farthest || jump.move.distance > farthest->jump.move.distance) {
      farthest = SeededFarJump{jump, seed};
    }
  }
  // An energy going from 100 to 103 is kept as 0.03.
  energy_changes.push_back(record.energy_end / record.energy_start - 1);
}

// add appends to mixing exactly once per run, so its length is the run count.
int CaseResult::runs() const { return static_cast<int>(mixing.size()); }

std::vector<double> CaseResult::mean_shares() const {
  std::vector<double> means(share_sums);
  // Without runs the copy is empty, so nothing is divided by zero.
  for (double& mean : means) mean /= runs();
  return means;
}

HistogramTotals CaseResult::speeds_of_first(int count) const {
  HistogramTotals totals;
  for (int k = 0; k < std::min(count, runs()); ++k) totals.add(speeds[static_cast<std::size_t>(k)]);
  return totals;
}

double CaseResult::mean_square_speed() const { return speed_squares / speed_samples; }

double CaseResult::mean_speed() const { return speed_sum / speed_samples; }

}  // namespace mixing
