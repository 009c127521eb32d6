// The vessel with its particles and partition, and the share the mixing
// gauges show.
#pragma once

#include <optional>

#include "drawing/colors.h"
#include "drawing/picture.h"
#include "gas/gases.h"
#include "gas/model.h"

namespace views {

/// The colour a gas is drawn in, and its gauge filled with.
constexpr drawing::Color gas_colour(gas::Gas gas) {
  return gas == gas::Gas::kRed ? drawing::clRed : drawing::clYellow;
}

/// The values of the two mixing gauges, percent.
struct MixingGauges {
  int gauge1;  ///< the red gas's share of the left half
  int gauge2;  ///< 100 minus gauge1
  bool operator==(const MixingGauges&) const = default;
};

/// The colour of a traced molecule's path and mark over the vessel's black field (16.7:1 against
/// it).
inline constexpr drawing::Color kTraceColour = drawing::rgb(0, 255, 255);

/// What the vessel shows of a followed molecule.
struct TraceMark {
  const drawing::Picture* field;  ///< box_width x box_height: the black field with the path
  double x, y;                    ///< the molecule's centre as drawn, pixels
  double path_x, path_y;          ///< where the path on the field ends, joined to (x, y)
};

/// Draws the vessel over the whole of `picture`, which is box_width x box_height pixels: a black
/// field (with `trace`, its field with the path), each particle 1..n_particles as a circle in a
/// particle_size square at its rounded position (higher indices on top) in its gas's colour, and
/// while the partition stands a 3-pixel line of `face` over the middle column.
/// Returns the gauges' new values, counting the particles with x <= box_width / 2; empty when the
/// left half holds no particle, and the gauges then keep the values they show. With `trace`, the
/// path's last piece lies under the particles and a mark of four short strokes around the molecule
/// over them, so that no other particle is hidden, both in kTraceColour.
std::optional<MixingGauges> box_view(const gas::SimulationState& state, drawing::Color face,
                                     drawing::Picture& picture, const TraceMark* trace = nullptr);

}  // namespace views
