// Simulation states built by hand, so that each test places exactly the
// particles it is about.
#pragma once

#include "gas/model.h"

namespace views_test {

/// A 480 x 240 vessel at temperature 4 with n_particles of size 4, the first n_half red, all
/// parked at rest in the lower right corner until a test moves them.
inline gas::SimulationState vessel(int n_particles, int n_half, bool partition_removed) {
  gas::SimulationState state;
  state.box_width = 480;
  state.box_height = 240;
  state.particle_size = 4;
  state.temperature = 4;
  state.n_particles = n_particles;
  state.n_half = n_half;
  state.partition_removed = partition_removed;
  for (int i = 1; i <= n_particles; ++i) state.particles[i] = {470, 230, 0, 0};
  return state;
}

}  // namespace views_test
