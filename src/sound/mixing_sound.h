// The mixing heard: each gas a soft, steady tone of its own, the red lower and the yellow a fifth
// higher, placed between the left and the right ear by where that gas's molecules are across the
// vessel. Before Start the red sounds from the left and the yellow from the right; as the gases
// mix, both tones travel to the middle and settle there. Computed here, without Qt, so that every
// front end plays the same samples for the same run.
#pragma once

#include <array>

#include "gas/gases.h"
#include "gas/model.h"
#include "run_control/tick.h"

namespace sound {

/// Samples a second, each of two channels.
inline constexpr int kSampleRate = 48000;
/// Samples a tick of the run lasts: 33 ms, a whole number of them at kSampleRate.
inline constexpr int kTickSamples = kSampleRate * run::kTickInterval / 1000;
static_assert(kTickSamples * 1000 == kSampleRate * run::kTickInterval);

/// The tones, hertz: A below middle C for the red gas, and a perfect fifth above it, a pleasant
/// interval that keeps the two apart, for the yellow gas.
inline constexpr double kRedTone = 220;
inline constexpr double kYellowTone = 330;
/// Each tone's loudness, of the full scale: soft, both together well below clipping.
inline constexpr double kToneLevel = 0.2;

/// Where the molecules of `which` are across the vessel: the mean of their centres over the
/// vessel's width, 0 at the left wall, 1 at the right.
double place_across(const gas::SimulationState& state, gas::Gas which);

/// The two tones of a run, rendered tick by tick.
class MixingSound {
 public:
  /// The places the tones go to, from the state a frame shows; the first call puts them there
  /// at once, every later one lets them glide there over the next samples rendered.
  void Follow(const gas::SimulationState& state);
  /// Renders `frames` frames of two channels, left then right, into `out`. Each tone is placed by
  /// equal-power panning, which keeps its loudness wherever it is, and glides from its last place
  /// to the one Follow gave over these frames, so that a new place never clicks.
  void Render(float* out, int frames);
  /// Where the tone of `which` stands now, 0 left to 1 right.
  double place(gas::Gas which) const { return place_[index(which)]; }

 private:
  static int index(gas::Gas which) { return which == gas::Gas::kRed ? 0 : 1; }

  bool followed_ = false;
  std::array<double, 2> phase_{};  // of each tone, in turns
  std::array<double, 2> place_{0.5, 0.5};
  std::array<double, 2> target_{0.5, 0.5};
};

}  // namespace sound
