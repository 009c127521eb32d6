// What a screen reader hears of the two pictures: plain sentences, clause by clause, of what a
// frame shows.
#pragma once

#include <optional>
#include <string>

#include "gas/measurements.h"
#include "gas/model.h"
#include "measuring/trace.h"
#include "text/translatable.h"
#include "views/speed_summary.h"

namespace views {

/// What one frame of the vessel and the speed picture shows, in the numbers its sentences give.
struct FrameFacts {
  bool partition_removed = false;  ///< whether the vessel was drawn without the partition
  gas::HalfCounts halves;          ///< the particles of each gas in each half
  SpeedSummary speeds;             ///< the speed picture in whole numbers
  std::optional<measuring::TraceFacts> traced;  ///< the traced molecule, if one is
  int red = 0;                ///< the red gas's place in gas::kSpecies: helium, the model's own
  int yellow = 0;             ///< the yellow gas's
  int red_mean_speed = 0;     ///< the red gas's mean speed, whole
  int yellow_mean_speed = 0;  ///< the yellow gas's
  bool operator==(const FrameFacts&) const = default;
};

/// The facts of a frame drawn from `state`, whose curve peaks at `curve_peak_speed` (see
/// curve_peak_speed, which is worth keeping from one frame to the next), of the gases at the
/// places `red` and `yellow` of gas::kSpecies.
FrameFacts frame_facts(const gas::SimulationState& state, double curve_peak_speed, int red = 0,
                       int yellow = 0);

/// The vessel: which gas each half was filled with where either is not helium, whether the
/// partition stands, how many red and yellow particles each half holds, and where the traced
/// molecule is with its collisions.
std::string vessel_description(const FrameFacts& facts, const text::Catalog& catalog);

/// The speed picture: the speed of the largest group of particles beside the speed under the
/// drawn curve's peak, the mean speed, each gas's where their masses differ, and how many
/// particles are too fast for the picture.
std::string speeds_description(const FrameFacts& facts, const text::Catalog& catalog);

}  // namespace views
