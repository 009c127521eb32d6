#include "program_run.h"

#include "run_control/start_settings.h"

namespace mixing {

gas::SimulationState started_state(int n_particles, int temperature, gas::RandomSource& random) {
  gas::SimulationState state;
  state.box_width = gas::kBoxWidth;
  state.box_height = gas::kBoxHeight;
  gas::poczatek(state, run::particle_choice_of(n_particles).value_or(0), temperature, random);
  state.partition_removed = true;
  return state;
}

// each tick makes one time step of 0.03 units of model time, so one second of the clock is
// about 30 steps
double ticks_to_seconds(int ticks) { return ticks * (run::kTickInterval / 1000.0); }

double ticks_to_model_time(int ticks, double time_step) { return ticks * time_step; }

double kinetic_energy(const gas::SimulationState& state) {
  double sum = 0;
  for (int k = 1; k <= state.n_particles; ++k) {
    const gas::TParticle& p = state.particles[k];
    sum += 0.5 * (p.vx * p.vx + p.vy * p.vy);
  }
  return sum;
}

}  // namespace mixing
