#include "run_record.h"

#include <cstddef>
#include <optional>

#include "gas/measurements.h"
#include "program_run.h"

namespace mixing {

namespace {

// the speeds of one settled snapshot into the record
void sample_speeds(const gas::SimulationState& state, RunRecord& record) {
  record.speeds.add(gas::speed_histogram(state));
  for (int k = 1; k <= state.n_particles; ++k) {
    const double v = gas::speed(state.particles[k]);
    record.speed_sum += v;
    record.speed_squares += v * v;
    ++record.speed_samples;
  }
}

// one tick: the time step, its far jumps, and gauge 1 after it; `share` holds what gauge 1
// showed last, kept when the left half is empty and the share undefined
void advance(gas::SimulationState& state, int tick, RunRecord& record, int& share) {
  const double contact_distance = 2 * state.particle_size;
  const auto before = state.particles;
  gas::ruch(state);
  for (int k = 1; k <= state.n_particles; ++k) {
    const TickMove move = tick_move(before[k], state.particles[k], state.time_step);
    if (is_far_jump(move, contact_distance)) {
      record.far_jumps.push_back({move, tick, k, before[k], state.particles[k]});
    }
  }
  record.particle_ticks += state.n_particles;
  if (const std::optional<int> now = gas::red_share_of_left_half(gas::count_halves(state))) {
    share = *now;
  }
  record.shares.push_back(share);
}

}  // namespace

RunRecord record_run(gas::SimulationState state, const RunPlan& plan) {
  RunRecord record;
  record.energy_start = kinetic_energy(state);
  record.shares.reserve(static_cast<std::size_t>(plan.ticks));
  // a fresh state's left half is all red
  int share = 100;
  std::size_t next_early = 0;
  for (int tick = 0;; ++tick) {
    if (next_early < kEarlyTicks.size() && tick == kEarlyTicks[next_early]) {
      record.early[next_early++].add(gas::speed_histogram(state));
    }
    if (tick > plan.equilibration_ticks && tick % plan.snapshot_every == 0) {
      sample_speeds(state, record);
    }
    if (tick == plan.ticks) break;
    advance(state, tick + 1, record, share);
  }
  record.energy_end = kinetic_energy(state);
  return record;
}

}  // namespace mixing
