// The mixing heard: each gas a soft, steady tone of its own, the red lower and the yellow a fifth
// higher, placed between the left and the right ear by where that gas's molecules are across the
// vessel. Before Start the red sounds from the left and the yellow from the right; as the gases
// mix, both tones travel to the middle and settle there. Over them, the traced molecule's
// collisions click, each placed where it happened. Computed here, without Qt, so that every front
// end plays the same samples for the same run.
#pragma once

#include <array>
#include <vector>

#include "gas/gases.h"
#include "gas/model.h"
#include "run_control/tick.h"
#include "sound/clicks.h"

namespace sound {

/// Samples a second, each of two channels.
inline constexpr int kSampleRate = 48000;
/// Samples a tick of the run lasts: 33 ms, a whole number of them at kSampleRate.
inline constexpr int kTickSamples = kSampleRate * run::kTickInterval / 1000;
static_assert(kTickSamples * 1000 == kSampleRate * run::kTickInterval);
/// Frames a front end keeps queued ahead of what the device plays: 100 ms, the delay from a
/// frame to its sound, with room for the front end's work between two feeds.
inline constexpr int kLeadFrames = kSampleRate / 10;

/// The tones, hertz: A below middle C for the red gas, and a perfect fifth above it, a pleasant
/// interval that keeps the two apart, for the yellow gas.
inline constexpr double kRedTone = 220;
inline constexpr double kYellowTone = 330;
/// Each tone's loudness, of the full scale: soft, both together well below clipping.
inline constexpr double kToneLevel = 0.2;

/// Where the molecules of `which` are across the vessel: the mean of their centres over the
/// vessel's width, 0 at the left wall, 1 at the right.
double place_across(const gas::SimulationState& state, gas::Gas which);

/// The two tones of a run and the traced molecule's clicks, rendered as a front end asks for
/// samples, in blocks of any length.
class MixingSound {
 public:
  /// The places the tones go to, from the state a frame shows; the first call puts them there
  /// at once, every later one lets them glide there over the next kTickSamples frames, so that
  /// a new place never clicks and is heard within a tick however the samples are asked for.
  void Follow(const gas::SimulationState& state);
  /// A click of `click` at `place` across the vessel (0 left to 1 right), starting with the next
  /// frame rendered; one asked while another has just started follows it by kClickGap.
  void Add(Click click, double place);
  /// Renders `frames` frames of two channels, left then right, into `out`. Each tone and click is
  /// placed by equal-power panning, which keeps its loudness wherever it is.
  void Render(float* out, int frames);
  /// Where the tone of `which` stands now, 0 left to 1 right.
  double place(gas::Gas which) const { return place_[index(which)]; }

 private:
  static int index(gas::Gas which) { return which == gas::Gas::kRed ? 0 : 1; }

  struct Sounding {
    Click click;
    double place;
    int frame;  // since its start; negative while it waits
  };

  bool followed_ = false;
  std::array<double, 2> phase_{};  // of each tone, in turns
  std::array<double, 2> place_{0.5, 0.5};
  std::array<double, 2> target_{0.5, 0.5};
  std::array<double, 2> glide_{};  // each tone's move a frame, while it glides
  int gliding_ = 0;                // frames of the glide still to go
  std::vector<Sounding> clicks_;
};

}  // namespace sound
