// The sine every sound is made of, and the pan between the ears, from the model's own sine and
// cosine of a quarter turn: the same samples on every platform, and no second sine in the page.
#pragma once

namespace sound {

/// sin(2π turns) for turns in [0, 1).
double sine_of_turns(double turns);

/// Adds `wave` placed at `place` (0 left to 1 right) by equal-power panning to a frame's two
/// channels: its loudness the same wherever it is.
void add_panned(double wave, double place, double& left, double& right);

}  // namespace sound
