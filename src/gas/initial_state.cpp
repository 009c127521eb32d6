#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "gas/gases.h"
#include "gas/masses.h"
#include "gas/model.h"
#include "gas/trigonometry.h"

namespace gas {

namespace {

/// Sign of a real: +1, -1, or 0 exactly at 0.
double sign_of(double value) {
  if (value > 0.0) return 1.0;
  if (value < 0.0) return -1.0;
  return 0.0;
}

/// Draws (d, u) pairs until u falls under the Maxwell shape f(d) / f_max, then
/// returns the accepted whole speed d (pixels per unit of model time).
double draw_speed(double temperature, std::int32_t speed_limit, RandomSource& random) {
  const double f_max = 1.0 / (std::sqrt(temperature) * 0.001 * std::exp(1.0));
  const double scale = std::pow(temperature, -1.5);
  for (;;) {
    const double d = random.uniform_int(speed_limit + 20);
    const double u = random.uniform_real();
    const double d_squared = d * d;
    const double f = scale * d_squared * std::exp(-0.001 * d_squared / temperature);
    if (f / f_max >= u) return d;
  }
}

}  // namespace

void poczatek(SimulationState& state, int radion_item_index, int suwakt_position,
              RandomSource& random) {
  poczatek(state, radion_item_index, suwakt_position, random, Masses{});
}

Masses masses_of(int red, int yellow) {
  const auto relative = [](int species) { return molar_mass(species) / molar_mass(0); };
  return {relative(red), relative(yellow)};
}

void poczatek(SimulationState& state, int radion_item_index, int suwakt_position,
              RandomSource& random, const Masses& masses) {
  state.partition_removed = false;
  state.n_particles = kParticleCounts[std::clamp<std::size_t>(
      static_cast<std::size_t>(radion_item_index), 0, std::size(kParticleCounts) - 1)];
  state.n_half = static_cast<std::int32_t>(std::nearbyint(state.n_particles / 2.0));
  state.particle_size = 4;
  state.temperature = suwakt_position;
  state.speed_limit = static_cast<std::int32_t>(std::nearbyint(std::sqrt(state.temperature) * 240));
  state.time_step = 0.03;
  state.elapsed = 0;
  state.dist = state.dx = state.dy = 0;
  random.reseed();

  const double half_width = state.box_width * 0.5;
  auto& particles = state.particles;
  // all positions come before any velocity, each gas in the half it starts in
  for (const Gas gas : kGases) {
    const ParticleRange range = particles_of(state, gas);
    for (int k = range.first; k <= range.last; ++k) {
      const double x = random.uniform_real() * half_width;
      particles[k].x = starts_left(gas) ? x : x + half_width;
      particles[k].y = random.uniform_real() * state.box_height;
    }
  }

  // the angle picks a point in a quadrant and the two signs pick the quadrant; the model's own
  // sine and cosine give the same directions with every C library
  for (int k = 1; k <= state.n_particles; ++k) {
    // a gas of relative mass m is slower by the root of m at the same temperature: the model's
    // own speed drawn, divided by it (by exactly 1 for the model's own molecule)
    const double d = draw_speed(state.temperature, state.speed_limit, random) /
                     std::sqrt(masses.of(gas_of(state, k)));
    const double theta = random.uniform_real() * kQuarterTurn;
    const double s1 = sign_of(0.5 - random.uniform_real());
    particles[k].vx = (s1 * d) * cosine(theta);
    const double s2 = sign_of(0.5 - random.uniform_real());
    particles[k].vy = (s2 * d) * sine(theta);
  }
}

}  // namespace gas
