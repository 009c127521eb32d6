#include "gas/observed_step.h"
#include "gas/step_parts.h"

namespace gas {

void ruch(SimulationState& state) {
  step_parts::step(
      state, [](int, int) {}, [](int) {});
}

void ruch_observed(SimulationState& state, StepObserver& observer) {
  step_parts::step(
      state, [&](int i, int j) { observer.collided(i, j); }, [&](int k) { observer.reflected(k); });
}

}  // namespace gas
