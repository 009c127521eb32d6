// One molecule followed since it was picked: the path it drew on the vessel's field, its
// collisions with other molecules and with the walls, told by the time step as it happens.
#pragma once

#include <vector>

#include "drawing/picture.h"
#include "gas/model.h"
#include "gas/observed_step.h"
#include "measuring/trace.h"
#include "views/box_view.h"

namespace session {

class Trace final : public gas::StepObserver {
 public:
  /// Follows `molecule` (1..n_particles) of `state` from where it is now.
  Trace(const gas::SimulationState& state, int molecule);

  int molecule() const { return molecule_; }
  /// Starts afresh from where the molecule is in `state`: a new state was built.
  void Restart(const gas::SimulationState& state);
  /// The molecule's move in the time step just made.
  void Stepped(const gas::SimulationState& state);
  /// The time step before `state` was taken back: the path, the distance and the collisions are
  /// as they were; a molecule followed no longer than that starts afresh where it is.
  void SteppedBack(const gas::SimulationState& state);

  void collided(int i, int j) override;
  void reflected(int k) override;

  /// How the vessel shows it, drawn from `shown` (the state drawn, which may lie between two
  /// time steps).
  views::TraceMark mark(const gas::SimulationState& shown) const;
  /// Its collisions in the last time step it made, with molecules and with walls, and where
  /// across the vessel it ended that step, 0 at the left wall to 1 at the right.
  struct StepCollisions {
    int molecules = 0, walls = 0;
    double across = 0.5;
  };
  StepCollisions last_step(const gas::SimulationState& state) const;
  /// Its numbers, in `state`.
  measuring::TraceFacts facts(const gas::SimulationState& state) const;
  /// What a run records of it, in `state`.
  measuring::TracedTick tick(const gas::SimulationState& state) const;

 private:
  struct Point {
    double x, y;
  };
  // where the molecule was after a time step, and its numbers then
  struct Moment {
    Point at;
    double distance;
    int molecule_collisions, wall_collisions;
  };
  static Point centre(const gas::SimulationState& state, int molecule);
  // the field black, without a path
  void Clear();
  // the path's piece from `from` to `to` on the field
  void Draw(Point from, Point to);

  int molecule_;
  std::vector<Moment> path_;  // from where it was picked, a moment each time step
  int molecule_collisions_ = 0;
  int wall_collisions_ = 0;
  drawing::Picture field_;  // the black field with the path drawn on it
};

}  // namespace session
