// The run's two timers' intervals: the pace of the animation, of the clock and of every time a
// run records.
#pragma once

namespace run {

/// Milliseconds between two animation ticks; each advances the model by one time step.
inline constexpr int kTickInterval = 33;
/// Milliseconds between two clock ticks: the clock counts whole seconds.
inline constexpr int kClockInterval = 1000;

}  // namespace run
