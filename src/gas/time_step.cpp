/*
 * Runs one shared step template for plain and watched steps alike, so the particles move
 * identically in both; the entry points differ just in their callbacks and in the masses they
 * pass.
 */
#include "gas/masses.h"
#include "gas/observed_step.h"
#include "gas/step_parts.h"

namespace gas {

namespace {

// the model's own molecule in both gases
constexpr double kOwnMasses[2] = {1, 1};

}  // namespace

void ruch(SimulationState& state) {
  step_parts::step(
      state, kOwnMasses, [](int, int) {}, [](int) {});
}

void ruch_observed(SimulationState& state, StepObserver& observer) {
  step_parts::step(
      state, kOwnMasses, [&](int i, int j) { observer.collided(i, j); },
      [&](int k) { observer.reflected(k); });
}

void ruch_observed(SimulationState& state, StepObserver& observer, const Masses& masses) {
  // Red first, then yellow: step picks index 0 for particles up to the last red one.
  const double both[2] = {masses.red, masses.yellow};
  step_parts::step(
      state, both, [&](int i, int j) { observer.collided(i, j); },
      [&](int k) { observer.reflected(k); });
}

}  // namespace gas
