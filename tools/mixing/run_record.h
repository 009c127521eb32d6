// One run of the program without a window, and what it records tick by tick:
// gauge 1, the particle speeds once the gas has settled, the far jumps, and the
// kinetic energy at both ends.
#pragma once

#include <array>
#include <vector>

#include "gas/model.h"
#include "mixing_time.h"
#include "speed_bins.h"
#include "tick_move.h"

namespace mixing {

/// How long a run lasts and when it looks at the speeds.
struct RunPlan {
  int ticks = 3000;                ///< animation ticks after Start (3000: 99 s, 90 units)
  int equilibration_ticks = 1000;  ///< settled speeds are sampled only after this many ticks
  int snapshot_every = 10;         ///< ticks between two settled speed snapshots
};

/// The ticks after Start at which the speeds are also looked at on their way from the initial
/// sampling to the settled law: right after the rebuild, then after 1, 3, 10 and 30 seconds.
inline constexpr std::array<int, 5> kEarlyTicks{0, 30, 90, 300, 900};

/// A far jump as it happened.
struct FarJump {
  TickMove move;
  int tick = 0;      ///< counted from 1 after Start
  int particle = 0;  ///< index in the table
  gas::TParticle before{};
  gas::TParticle after{};
};

/// What one run recorded.
struct RunRecord {
  ShareSeries shares;      ///< gauge 1 after each tick; an empty left half repeats the last
  HistogramTotals speeds;  ///< the program's histogram, summed over the settled snapshots
  std::array<HistogramTotals, kEarlyTicks.size()> early;  ///< the histogram at kEarlyTicks
  double speed_sum = 0;                                   ///< sum of the sampled speeds
  double speed_squares = 0;                               ///< sum of their squares
  long speed_samples = 0;
  long particle_ticks = 0;  ///< particle moves examined for far jumps
  std::vector<FarJump> far_jumps;
  double energy_start = 0;  ///< kinetic energy right after the rebuild
  double energy_end = 0;    ///< after the last tick
};

/// Runs a started state (partition removed) for plan.ticks steps, one per tick, and records.
RunRecord record_run(gas::SimulationState state, const RunPlan& plan);

}  // namespace mixing
