#include <cmath>

#include "gas/model.h"

namespace gas {

void ruch(SimulationState& state) {
  auto& particles = state.particles;
  const int n = state.n_particles;

  for (int k = 1; k <= n; ++k) {
    particles[k].x += particles[k].vx * state.time_step;
    particles[k].y += particles[k].vy * state.time_step;
  }

  // every pair in order, on the table as earlier collisions of this step left
  // it; the working values live in locals while the loop runs and the last
  // pair's are stored once at the end, which is all the state ever holds
  const double contact = 2 * state.particle_size;
  double dx = state.dx;
  double dy = state.dy;
  double dist = state.dist;
  for (int i = 1; i < n; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      dx = particles[j].x - particles[i].x;
      dy = particles[j].y - particles[i].y;
      dist = std::sqrt(dx * dx + dy * dy);
      if (dist <= contact) zderzenia(state, i, j);
    }
  }
  state.dx = dx;
  state.dy = dy;
  state.dist = dist;

  if (state.partition_removed) {
    zderzenia_box(state);
  } else {
    zderzenia_box2(state);
  }
}

}  // namespace gas
