/*
 * Measures a particle's straight-line displacement in a tick and judges it against its free
 * flight.
 */
#include "tick_move.h"

#include <algorithm>
#include <cmath>

#include "gas/measurements.h"

namespace mixing {

TickMove tick_move(const gas::TParticle& before, const gas::TParticle& after, double time_step) {
  return {std::hypot(after.x - before.x, after.y - before.y),
          std::max(gas::speed(before), gas::speed(after)) * time_step};
}

// Both limits are strict: with contact distance 8 and free flight 5, a move of 9 fails and 11
// passes.
bool is_far_jump(const TickMove& move, double contact_distance) {
  return move.distance > contact_distance && move.distance > kFarJumpRatio * move.free_flight;
}

}  // namespace mixing
