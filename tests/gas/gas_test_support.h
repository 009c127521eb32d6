// Helpers shared by the gas model tests.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iomanip>
#include <ostream>

#include "gas/model.h"

namespace gas {

/// Field-by-field equality, so tests can compare whole particles.
inline bool operator==(const TParticle& a, const TParticle& b) {
  return a.x == b.x && a.y == b.y && a.vx == b.vx && a.vy == b.vy;
}

/// Lets GoogleTest print a particle in failure messages.
inline void PrintTo(const TParticle& p, std::ostream* out) {
  *out << std::setprecision(17) << "{x " << p.x << ", y " << p.y << ", vx " << p.vx << ", vy "
       << p.vy << "}";
}

}  // namespace gas

namespace gas_test {

/// A state with the parameters a rebuild at temperature 4 gives, n_particles
/// live entries (the first half red) and every particle at rest at the origin.
inline gas::SimulationState make_state(int n_particles) {
  gas::SimulationState state;
  state.n_particles = n_particles;
  state.n_half = n_particles / 2;
  state.particle_size = 4;
  state.temperature = 4;
  state.speed_limit = 480;
  state.time_step = 0.03;
  state.box_width = 480;
  state.box_height = 240;
  return state;
}

/// True when particle k lies in the closed range of the region the wall stage
/// keeps it in: the whole vessel, or its own compartment while the partition stands.
inline bool in_region(const gas::SimulationState& state, int k) {
  const gas::TParticle& p = state.particles[k];
  const int size = state.particle_size;
  double left = 0;
  double right = 479 - size;
  if (!state.partition_removed) {
    const bool red = k <= state.n_half;
    left = red ? 0 : 238 + size;
    right = red ? 239 - size : 476;
  }
  return p.x >= left && p.x <= right && p.y >= 0 && p.y <= 239 - size;
}

/// True when all four fields of particle k are finite.
inline bool is_finite(const gas::SimulationState& state, int k) {
  const gas::TParticle& p = state.particles[k];
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.vx) && std::isfinite(p.vy);
}

/// FNV-1a over the bit patterns of everything a step writes.
inline std::uint64_t state_hash(const gas::SimulationState& state) {
  std::uint64_t hash = 14695981039346656037ull;
  const auto mix = [&hash](double value) {
    // memcpy rather than std::bit_cast, which emscripten's libc++ in Debian 12 lacks
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (int byte = 0; byte < 8; ++byte) {
      hash ^= (bits >> (8 * byte)) & 0xffu;
      hash *= 1099511628211ull;
    }
  };
  for (int k = 1; k <= state.n_particles; ++k) {
    const gas::TParticle& p = state.particles[k];
    for (const double value : {p.x, p.y, p.vx, p.vy}) mix(value);
  }
  for (const double value : {state.dx, state.dy, state.dist}) mix(value);
  return hash;
}

}  // namespace gas_test
