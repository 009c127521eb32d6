// Measurements of a simulation state, in the model's own terms: how the two
// gases share the halves of the vessel and how the speeds are distributed.
// The views, the window and the screen-reader texts all count through here.
#pragma once

#include <array>
#include <optional>

#include "gas/gases.h"
#include "gas/model.h"

namespace gas {

/// Particles of each gas on each side of the vessel's middle line.
struct HalfCounts {
  int red_left = 0;      ///< red particles with x <= box_width / 2
  int yellow_left = 0;   ///< yellow particles with x <= box_width / 2
  int red_right = 0;     ///< red particles beyond the middle line
  int yellow_right = 0;  ///< yellow particles beyond the middle line
  bool operator==(const HalfCounts&) const = default;
};

/// Counts the live particles per gas and half. A particle belongs to the left half when its
/// real left edge x is at most box_width / 2: 240.0 itself is still left.
HalfCounts count_halves(const SimulationState& state);

/// The red gas's share of the left half in percent, rounded to the nearest whole number with
/// halves to even; empty when the left half holds no particle and the share is undefined.
std::optional<int> red_share_of_left_half(const HalfCounts& counts);

/// Number of speed bins of the histogram.
inline constexpr int kSpeedBins = 23;
/// Width of one speed bin, in pixels per unit of model time.
inline constexpr double kSpeedBinWidth = 10.0;

/// Length of a particle's velocity, pixels per unit of model time.
double speed(const TParticle& particle);

/// The bin (1..kSpeedBins) of a speed: bin k holds the speeds whose tenth is nearest to k - 1,
/// halves to even. Empty above 225, below 0 and for a speed that is not a number; a huge speed
/// is never converted to an integer.
std::optional<int> speed_bin(double speed);

/// The speeds of all live particles, both gases together, sorted into bins.
struct SpeedHistogram {
  std::array<int, kSpeedBins + 1> counts{};  ///< counts[1..kSpeedBins]; counts[0] unused
  int beyond = 0;                            ///< particles in no bin: faster than 225
};

/// Sorts the speeds of the particles 1..n_particles into their bins.
SpeedHistogram speed_histogram(const SimulationState& state);
/// The same, for the particles of `which` alone.
SpeedHistogram speed_histogram(const SimulationState& state, Gas which);

/// Mean speed of the live particles, pixels per unit of model time; 0 for no particle.
double mean_speed(const SimulationState& state);

}  // namespace gas
