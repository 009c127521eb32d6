/*
 * Folds particles at the walls outside a full step, discarding each reflection report.
 */
#include "gas/model.h"
#include "gas/step_parts.h"

namespace gas {

void zderzenia_box(SimulationState& state) {
  step_parts::whole_vessel(state, [](int) {});
}

void zderzenia_box2(SimulationState& state) {
  step_parts::compartments(state, [](int) {});
}

}  // namespace gas
