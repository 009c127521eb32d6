/*
 * Counts, bins and averages the live particles without changing the state. Loops start at entry 1
 * or later and stop at last_live at the latest, so an n_particles beyond the table cannot cause a
 * read past its end. Both histograms send each speed through speed_bin, so one rounding rule
 * decides the bins.
 */
#include "gas/measurements.h"

#include <algorithm>
#include <cmath>

#include "gas/gases.h"

namespace gas {

namespace {

// the live entries of the table, never beyond its end
int last_live(const SimulationState& state) { return std::min(state.n_particles, kTableSize); }

}  // namespace

HalfCounts count_halves(const SimulationState& state) {
  HalfCounts counts;
  const double middle = state.box_width / 2.0;
  for (int i = 1; i <= last_live(state); ++i) {
    const bool is_red = gas_of(state, i) == Gas::kRed;
    // An x that is not a number fails this test and counts as right.
    if (state.particles[i].x <= middle) {
      ++(is_red ? counts.red_left : counts.yellow_left);
    } else {
      ++(is_red ? counts.red_right : counts.yellow_right);
    }
  }
  return counts;
}

std::optional<int> red_share_of_left_half(const HalfCounts& counts) {
  const int left = counts.red_left + counts.yellow_left;
  if (left == 0) return std::nullopt;
  // a share lies in 0..100, so the conversion is always in range
  return static_cast<int>(std::nearbyint(100.0 * counts.red_left / left));
}

double speed(const TParticle& particle) {
  return std::sqrt(particle.vx * particle.vx + particle.vy * particle.vy);
}

std::optional<int> speed_bin(double speed) {
  // Ties go to even in the default rounding mode: 15 and 25 become 1.5 and 2.5, both round to 2,
  // bin 3.
  const double tenth = std::nearbyint(speed / kSpeedBinWidth);
  // Written as a negation so that NaN, which fails both comparisons, is rejected before the cast.
  if (!(tenth >= 0 && tenth <= kSpeedBins - 1)) return std::nullopt;
  return static_cast<int>(tenth) + 1;
}

namespace {

SpeedHistogram histogram_of(const SimulationState& state, int first, int last) {
  SpeedHistogram histogram;
  for (int i = first; i <= last; ++i) {
    if (const std::optional<int> bin = speed_bin(speed(state.particles[i]))) {
      ++histogram.counts[*bin];
    } else {
      ++histogram.beyond;
    }
  }
  return histogram;
}

}  // namespace

SpeedHistogram speed_histogram(const SimulationState& state) {
  return histogram_of(state, 1, last_live(state));
}

SpeedHistogram speed_histogram(const SimulationState& state, Gas which) {
  const ParticleRange range = particles_of(state, which);
  return histogram_of(state, range.first, std::min(range.last, last_live(state)));
}

double mean_speed(const SimulationState& state) {
  const int last = last_live(state);
  // Without this, no particles would mean 0.0 / 0, which is NaN.
  if (last <= 0) return 0;
  double sum = 0;
  for (int i = 1; i <= last; ++i) sum += speed(state.particles[i]);
  return sum / last;
}

}  // namespace gas
