// The parts of a time step, shared by ruch and ruch_observed so that both are one code: the
// pair collision and the walls, each saying what it changed. Internal to the model.
#pragma once

#include <cmath>

#include "gas/gases.h"
#include "gas/model.h"

namespace gas::step_parts {

/// zderzenia: resolves the contact of particles i and j, of the masses `mass_i` and `mass_j`
/// (relative; equal masses exchange their normal components); true when it changed them.
bool collide(SimulationState& state, int i, int j, double mass_i = 1, double mass_j = 1);

/// Brings coordinate p (pixels) back into the closed range [0, limit] and reverses its
/// velocity component v once if p stood at or beyond a wall; true when it did.
inline bool fold(double& p, double& v, double limit) {
  // std::fmod is exact, so the remainder keeps full precision however far out p is; the far
  // wall comes first, and a fold there leaves p positive, so the near wall can never apply
  // as well
  if (p >= limit) {
    p = limit - std::fmod(p, limit);
    v = -v;
    return true;
  }
  if (p <= 0.0) {
    p = -std::fmod(p, limit);
    v = -v;
    return true;
  }
  return false;
}

/// Folds particle k's x into [0, width] and then its y into [0, height], calling `reflected(k)`
/// for each component reversed.
template <typename Reflected>
void fold_particle(SimulationState& state, int k, double width, double height,
                   Reflected& reflected) {
  TParticle& particle = state.particles[k];
  if (fold(particle.x, particle.vx, width)) reflected(k);
  if (fold(particle.y, particle.vy, height)) reflected(k);
}

/// The largest squared distance (pixels squared) whose square root is at most `contact`: two
/// particles are in contact exactly when the square of their distance is at most this, as when
/// the root itself is compared, so the pair search takes no root. The root is correctly rounded,
/// so the squares whose root rounds to `contact` are in, and it never decreases, so they are all
/// the squares up to this one.
inline double contact_squared(double contact) {
  double limit = contact * contact;
  while (std::sqrt(limit) > contact) limit = std::nextafter(limit, 0.0);
  while (std::sqrt(std::nextafter(limit, INFINITY)) <= contact) {
    limit = std::nextafter(limit, INFINITY);
  }
  return limit;
}

/// zderzenia_box: every particle into the whole vessel, whose far walls stand one pixel inside
/// box_width and box_height.
template <typename Reflected>
void whole_vessel(SimulationState& state, Reflected&& reflected) {
  const double width = state.box_width - 1 - state.particle_size;
  const double height = state.box_height - 1 - state.particle_size;
  for (int k = 1; k <= state.n_particles; ++k) fold_particle(state, k, width, height, reflected);
}

/// zderzenia_box2: each gas into the compartment of the half it starts in.
template <typename Reflected>
void compartments(SimulationState& state, Reflected&& reflected) {
  const int half = state.box_width / 2;
  const double height = state.box_height - 1 - state.particle_size;
  const double left_width = half - 1 - state.particle_size;
  // the right compartment is folded in its own frame; it is one pixel narrower than the left
  // one and its right limit does not depend on particle_size
  const int right_width = half - 2 - state.particle_size;
  const double right_offset = right_width + 2 * state.particle_size;
  for (const Gas gas : kGases) {
    const ParticleRange range = particles_of(state, gas);
    for (int k = range.first; k <= range.last; ++k) {
      if (starts_left(gas)) {
        fold_particle(state, k, left_width, height, reflected);
      } else {
        state.particles[k].x -= right_offset;
        fold_particle(state, k, right_width, height, reflected);
        state.particles[k].x += right_offset;
      }
    }
  }
}

/// ruch with the gases' masses `masses` (red, then yellow), calling `collided(i, j)` for each pair
/// zderzenia changed and `reflected(k)` for each component reversed at a wall.
template <typename Collided, typename Reflected>
void step(SimulationState& state, const double (&masses)[2], Collided&& collided,
          Reflected&& reflected) {
  auto& particles = state.particles;
  const int n = state.n_particles;

  for (int k = 1; k <= n; ++k) {
    particles[k].x += particles[k].vx * state.time_step;
    particles[k].y += particles[k].vy * state.time_step;
  }

  // every pair in order, on the table as earlier collisions of this step left it; the working
  // values live in locals while the loop runs and the last pair's are stored once at the end,
  // which is all the state ever holds
  const double contact = contact_squared(2 * state.particle_size);
  const int last_red = particles_of(state, Gas::kRed).last;
  const auto mass = [&](int k) { return masses[k <= last_red ? 0 : 1]; };
  double dx = state.dx;
  double dy = state.dy;
  for (int i = 1; i < n; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      dx = particles[j].x - particles[i].x;
      dy = particles[j].y - particles[i].y;
      // a contact is rare: the loop runs straight through the pairs that do not touch
      if (dx * dx + dy * dy <= contact) [[unlikely]] {
        if (collide(state, i, j, mass(i), mass(j))) collided(i, j);
      }
    }
  }
  if (n > 1) state.dist = std::sqrt(dx * dx + dy * dy);
  state.dx = dx;
  state.dy = dy;

  if (state.partition_removed) {
    whole_vessel(state, reflected);
  } else {
    compartments(state, reflected);
  }
}

}  // namespace gas::step_parts
