#include <cmath>

#include "gas/model.h"

namespace gas {

namespace {

/// Brings coordinate p (pixels) back into the closed range [0, limit] and
/// reverses its velocity component v once if p stood at or beyond a wall.
void fold(double& p, double& v, double limit) {
  // std::fmod is exact, so the remainder keeps full precision however far out
  // p is; the far wall comes first, and a fold there leaves p positive, so the
  // near wall can never apply as well
  if (p >= limit) {
    p = limit - std::fmod(p, limit);
    v = -v;
  } else if (p <= 0.0) {
    p = -std::fmod(p, limit);
    v = -v;
  }
}

/// Folds x into [0, width] and then y into [0, height] (pixels).
void fold(TParticle& particle, double width, double height) {
  fold(particle.x, particle.vx, width);
  fold(particle.y, particle.vy, height);
}

}  // namespace

void zderzenia_box(SimulationState& state) {
  const double width = 479 - state.particle_size;
  const double height = 239 - state.particle_size;
  for (int k = 1; k <= state.n_particles; ++k) fold(state.particles[k], width, height);
}

void zderzenia_box2(SimulationState& state) {
  const double height = 239 - state.particle_size;

  const double red_width = 239 - state.particle_size;
  for (int k = 1; k <= state.n_half; ++k) fold(state.particles[k], red_width, height);

  // the yellow compartment is folded in its own frame; it is one pixel narrower
  // than the red one and its right limit does not depend on particle_size
  const int yellow_width = 238 - state.particle_size;
  const double yellow_offset = yellow_width + 2 * state.particle_size;
  for (int k = state.n_half + 1; k <= state.n_particles; ++k) {
    TParticle& particle = state.particles[k];
    particle.x -= yellow_offset;
    fold(particle, yellow_width, height);
    particle.x += yellow_offset;
  }
}

}  // namespace gas
