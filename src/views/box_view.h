// The vessel with its particles and partition, and the share the mixing
// gauges show.
#pragma once

#include <optional>

#include <QImage>

#include "gas/model.h"

namespace views {

/// One frame of the vessel.
struct BoxFrame {
  /// The vessel, box_width x box_height pixels (480 x 240).
  QImage picture;
  /// Gauge1's new value in percent, the red gas's share of the left half; empty when the left
  /// half holds no particle, and the gauges then keep the values they show.
  std::optional<int> gauge1;
};

/// Composes the vessel: a black field, each particle 1..n_particles as a circle in a
/// particle_size square at its rounded position (higher indices on top; red up to n_half, then
/// yellow), and while the partition stands a 3-pixel line of clBtnFace over column 240. Counts
/// the particles with x <= box_width / 2 for the gauge. Needs a QGuiApplication.
BoxFrame box_view(const gas::SimulationState& state);

}  // namespace views
