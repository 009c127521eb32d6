// The speed picture in a few numbers, for the sentences a screen reader speaks of it.
#pragma once

#include "gas/model.h"

namespace views {

/// The speed picture in whole numbers, each rounded to the nearest, halves to even. Speeds are
/// pixels per unit of model time.
struct SpeedSummary {
  int fullest_count = 0;     ///< particles in the fullest bin (the lowest such bin)
  int fullest_speed = 0;     ///< the speed at the middle of that bin
  int curve_peak_speed = 0;  ///< the speed under the drawn curve's highest point
  int mean_speed = 0;        ///< the mean speed of all particles
  int beyond = 0;            ///< particles too fast for any bin
  int beyond_speed = 0;      ///< the speed above which a particle is in no bin
  bool operator==(const SpeedSummary&) const = default;
};

/// Sums up the speeds of the live particles and the curve drawn at the state's temperature.
SpeedSummary speed_summary(const gas::SimulationState& state);
/// The same, for a curve known to peak at `curve_peak_speed` (see curve_peak_speed).
SpeedSummary speed_summary(const gas::SimulationState& state, double curve_peak_speed);

}  // namespace views
