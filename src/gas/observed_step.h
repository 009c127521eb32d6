// The time step as ruch makes it, watched: who collided with whom and who met a wall, for a
// front end or a tool that follows molecules. Watching changes nothing in the state.
#pragma once

#include "gas/model.h"

namespace gas {

/// Told of each event of a time step as it happens.
class StepObserver {
 public:
  virtual ~StepObserver() = default;
  /// Particles i and j (1-based, i < j) collided: zderzenia changed their motion.
  virtual void collided(int i, int j) = 0;
  /// Particle k met a wall or the partition: one component of its velocity was reversed.
  virtual void reflected(int k) = 0;
};

/// Advances the model by one time step exactly as ruch does, bit for bit, telling `observer`
/// of every collision and reflection.
void ruch_observed(SimulationState& state, StepObserver& observer);

}  // namespace gas
