// Simulation states built by hand, so that each test places exactly the
// particles it is about.
#pragma once

#include <optional>

#include "drawing/colors.h"
#include "drawing/picture.h"
#include "gas/model.h"
#include "views/box_view.h"
#include "views/speed_view.h"

namespace views_test {

/// An unusual face colour, so that a test sees which pixels follow it.
inline constexpr drawing::Color kFace = drawing::rgb(10, 200, 30);

/// The vessel's picture of a state and the gauges' values it gives.
struct DrawnBox {
  drawing::Picture picture;
  std::optional<views::MixingGauges> gauges;
};

/// Draws the vessel of `state` in kFace on a fresh 480 x 240 picture.
inline DrawnBox draw_box(const gas::SimulationState& state) {
  drawing::Picture picture(480, 240);
  const std::optional<views::MixingGauges> gauges = views::box_view(state, kFace, picture);
  return {picture, gauges};
}

/// Draws the speed picture of `state` in kFace with a fresh view on a fresh picture.
inline drawing::Picture draw_speeds(const gas::SimulationState& state) {
  drawing::Picture picture(views::kSpeedWidth, views::kSpeedHeight);
  views::SpeedView().draw(state, kFace, picture);
  return picture;
}

/// A 480 x 240 vessel at temperature 4 with n_particles of size 4, the first n_half red, all
/// parked at rest in the lower right corner until a test moves them.
inline gas::SimulationState vessel(int n_particles, int n_half, bool partition_removed) {
  gas::SimulationState state;
  state.box_width = 480;
  state.box_height = 240;
  state.particle_size = 4;
  state.temperature = 4;
  state.n_particles = n_particles;
  state.n_half = n_half;
  state.partition_removed = partition_removed;
  for (int i = 1; i <= n_particles; ++i) state.particles[i] = {470, 230, 0, 0};
  return state;
}

}  // namespace views_test
