// The mixing plot heard, as a screen reader's users know an audio graph: a run's line played
// from its start to its end in a few seconds, from the left ear to the right, the red gas's share
// of the left half as pitch, higher for more, with a click where it first falls to 55 % and to
// 50 %.
#pragma once

#include <vector>

#include "measuring/recording.h"

namespace sound {

/// How long a run's line plays, seconds, whatever the run's length.
inline constexpr int kPlotSeconds = 5;
/// The pitch of a share of 50 %, hertz; every 25 points more is an octave higher, so that the
/// run's start, 100 %, sounds two octaves above complete mixing.
inline constexpr double kPlotMixedPitch = 220;
/// The shares, percent, at which the line clicks as it first falls to them: the gauges' mark of
/// mixing and complete mixing.
inline constexpr int kPlotMarks[] = {55, 50};

/// The pitch of a share of `percent` of the red gas in the left half, hertz.
double plot_pitch(double percent);

/// The line of `run` as kPlotSeconds of two channels, left then right, at kSampleRate.
std::vector<float> plot_sound(const measuring::RunRecord& run);

}  // namespace sound
