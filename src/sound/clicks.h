// The short sounds that mark an event: a molecule meeting another, or a wall, and a plot's line
// crossing a mark. Each is a brief tone that dies away, high and bright for a molecule, lower
// and duller for a wall, so that a pupil tells them apart and can count them.
#pragma once

namespace sound {

/// What a click marks.
enum class Click { kMolecule, kWall };

/// Samples a click lasts: 6 ms at the sample rate, well short of the gap between two.
inline constexpr int kClickSamples = 288;
/// Samples from one click's start to the next's where two fall together: 12 ms, heard as two.
inline constexpr int kClickGap = 576;
/// A click's loudness at its start, of the full scale.
inline constexpr double kClickLevel = 0.3;

/// The click's wave `frame` samples after its start; 0 once it has died away.
double click_sample(Click click, int frame);

}  // namespace sound
