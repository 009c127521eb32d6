// The run's two timers' intervals: the pace of the animation, of the clock and of every time a
// run records.
#pragma once

namespace run {

/// Milliseconds between two animation ticks, and the time a tick of a run stands for: a tick of the
/// animation draws a frame, and at full speed makes a time step of the model (in slow motion one
/// every kSlowMotion ticks, see session.h; Krok makes one without a tick of the timer).
inline constexpr int kTickInterval = 33;
/// Milliseconds between two clock ticks: the clock counts whole seconds.
inline constexpr int kClockInterval = 1000;

}  // namespace run
