// How far a particle moves in one tick, beside how far free flight could carry
// it, to find the far jumps that a collision's back-off makes.
#pragma once

#include "gas/model.h"

namespace mixing {

/// One particle's move over one tick, pixels.
struct TickMove {
  double distance = 0;     ///< from its place before the tick to its place after, on the screen
  double free_flight = 0;  ///< the faster of its speeds before and after, times time_step
};

/// The move of a particle that stood at `before` and stands at `after` one step later.
TickMove tick_move(const gas::TParticle& before, const gas::TParticle& after, double time_step);

/// A move counts as a far jump when it is longer than `contact_distance` (8 pixels: visible as
/// a jump) and more than kFarJumpRatio times its free flight. Free flight cannot do that: a wall
/// fold mirrors the path and never lengthens it, and a collision whose back-off time u lies
/// within the step moves a particle along its old velocity for step - u and its new one for u.
/// Only a back-off longer than the step, or against it, carries a particle that far.
bool is_far_jump(const TickMove& move, double contact_distance);

/// How many free flights a far jump must exceed.
inline constexpr double kFarJumpRatio = 2.0;

}  // namespace mixing
