/*
 * Keeps a history of moments whose last entry holds the followed molecule's place and running
 * totals. During a time step collided and reflected raise the counters; Stepped must come after
 * them, since it stores those totals with the new centre and draws the new piece. SteppedBack
 * drops the last entry and takes the counters back from the one before. The history always holds
 * at least the starting moment, which the other methods rely on.
 */
#include "session/trace.h"

#include <algorithm>
#include <cmath>

#include "drawing/canvas.h"
#include "gas/gases.h"
#include "views/nearest.h"

namespace session {

namespace {

// a coordinate as a pixel of the field, or far outside it
int pixel(double value) { return views::nearest(value).value_or(-1000000); }

std::uint16_t tenths(double value) {
  return static_cast<std::uint16_t>(std::clamp(std::nearbyint(value * 10), 0.0, 65535.0));
}

std::uint16_t saturated(int count) { return static_cast<std::uint16_t>(std::min(count, 65535)); }

}  // namespace

Trace::Trace(const gas::SimulationState& state, int molecule)
    : molecule_(molecule), field_(state.box_width, state.box_height) {
  Restart(state);
}

Trace::Point Trace::centre(const gas::SimulationState& state, int molecule) {
  // The molecule's number indexes the particles directly, without a shift to count from 0.
  const gas::TParticle& particle = state.particles[static_cast<std::size_t>(molecule)];
  return {particle.x + state.particle_size / 2.0, particle.y + state.particle_size / 2.0};
}

void Trace::Restart(const gas::SimulationState& state) {
  molecule_collisions_ = wall_collisions_ = 0;
  // The starting moment has no distance or collisions and is no time step, so the step count is
  // the path's size less one.
  path_.assign(1, {centre(state, molecule_), 0, 0, 0});
  Clear();
}

void Trace::Clear() {
  drawing::Canvas canvas(field_);
  canvas.pen().color = drawing::clBlack;
  canvas.brush().color = drawing::clBlack;
  canvas.Rectangle(0, 0, field_.width(), field_.height());
}

void Trace::Draw(Point from, Point to) {
  drawing::Canvas canvas(field_);
  canvas.pen().color = views::kTraceColour;
  canvas.MoveTo(pixel(from.x), pixel(from.y));
  canvas.LineTo(pixel(to.x), pixel(to.y));
}

void Trace::Stepped(const gas::SimulationState& state) {
  // A copy, not a reference: push_back may move the moments, and Draw needs this point afterwards.
  const Point last = path_.back().at;
  const Point now = centre(state, molecule_);
  // Distance adds up along the path: a move of 3 across and 4 down adds 5 to the total before it.
  path_.push_back({now, path_.back().distance + std::hypot(now.x - last.x, now.y - last.y),
                   molecule_collisions_, wall_collisions_});
  Draw(last, now);
}

void Trace::SteppedBack(const gas::SimulationState& state) {
  // With only the starting moment left there is nothing earlier to return to.
  if (path_.size() == 1) return Restart(state);
  path_.pop_back();
  molecule_collisions_ = path_.back().molecule_collisions;
  wall_collisions_ = path_.back().wall_collisions;
  // the path drawn again piece by piece as it was first drawn, so that every pixel is as it was
  Clear();
  for (std::size_t k = 1; k < path_.size(); ++k) Draw(path_[k - 1].at, path_[k].at);
}

Trace::StepCollisions Trace::last_step(const gas::SimulationState& state) const {
  StepCollisions step;
  step.across = path_.back().at.x / state.box_width;
  // No step made yet: both counts stay 0, but the place across is already the real one.
  if (path_.size() < 2) return step;
  const Moment& before = path_[path_.size() - 2];
  step.molecules = path_.back().molecule_collisions - before.molecule_collisions;
  step.walls = path_.back().wall_collisions - before.wall_collisions;
  return step;
}

void Trace::collided(int i, int j) {
  // A collision names its two molecules in either order and counts once.
  if (i == molecule_ || j == molecule_) ++molecule_collisions_;
}

void Trace::reflected(int k) {
  if (k == molecule_) ++wall_collisions_;
}

views::TraceMark Trace::mark(const gas::SimulationState& shown) const {
  const Point now = centre(shown, molecule_);
  // The molecule's place comes from the state shown, the path's end from the last recorded moment;
  // the two differ when the state lies between steps.
  return {.field = &field_,
          .x = now.x,
          .y = now.y,
          .path_x = path_.back().at.x,
          .path_y = path_.back().at.y};
}

measuring::TraceFacts Trace::facts(const gas::SimulationState& state) const {
  const Point now = centre(state, molecule_);
  // the part of the vessel it moves in: the whole, or its gas's half while the partition stands
  const double width = state.partition_removed ? state.box_width : state.box_width / 2.0;
  const gas::Gas gas = gas::gas_of(state, molecule_);
  const gas::ParticleRange own = gas::particles_of(state, gas);
  // Both ends of the range belong to the gas, hence the 1: molecules 1 to 50 are 50.
  const int molecules = state.partition_removed ? state.n_particles : own.last - own.first + 1;
  return {.molecule = molecule_,
          .red = gas == gas::Gas::kRed,
          .left_half = now.x <= state.box_width / 2.0,
          .ticks = static_cast<int>(path_.size()) - 1,
          .distance = path_.back().distance,
          .molecule_collisions = molecule_collisions_,
          .wall_collisions = wall_collisions_,
          .displacement = std::hypot(now.x - path_.front().at.x, now.y - path_.front().at.y),
          .density = molecules / (width * state.box_height),
          .contact = 2.0 * state.particle_size};
}

measuring::TracedTick Trace::tick(const gas::SimulationState& state) const {
  const Point now = centre(state, molecule_);
  return {.molecule = static_cast<std::uint8_t>(molecule_),
          .x10 = tenths(now.x),
          .y10 = tenths(now.y),
          .molecule_collisions = saturated(molecule_collisions_),
          .wall_collisions = saturated(wall_collisions_)};
}

}  // namespace session
