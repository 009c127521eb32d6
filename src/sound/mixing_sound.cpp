/*
 * Follow turns a state into a target place for each tone and a move per frame; Render spends that
 * glide frame by frame while adding the tones and clicks. Because the glide is counted in rendered
 * frames, block length does not alter it.
 */
#include "sound/mixing_sound.h"

#include <algorithm>
#include <cmath>

#include "sound/wave.h"

namespace sound {

double place_across(const gas::SimulationState& state, gas::Gas which) {
  const gas::ParticleRange range = gas::particles_of(state, which);
  // With no molecules or no width there is no mean to take, so the tone sits in the middle.
  if (range.last < range.first || state.box_width <= 0) return 0.5;
  double sum = 0;
  for (int k = range.first; k <= range.last; ++k) sum += state.particles[k].x;
  return std::clamp(sum / (range.last - range.first + 1) / state.box_width, 0.0, 1.0);
}

void MixingSound::Follow(const gas::SimulationState& state) {
  for (const gas::Gas which : gas::kGases) {
    const double target = place_across(state, which);
    const int tone = index(which);
    if (!followed_) place_[tone] = target;
    target_[tone] = target;
    // Measured from where the tone stands now, so a new target during a glide causes no jump.
    glide_[tone] = (target - place_[tone]) / kTickSamples;
  }
  gliding_ = followed_ ? kTickSamples : 0;
  followed_ = true;
}

void MixingSound::Add(Click click, double place) {
  int start = 0;
  // A click at frame 100 makes the new one wait 476 frames; one still waiting at -476 makes it
  // wait 1052.
  for (const Sounding& sounding : clicks_) start = std::max(start, kClickGap - sounding.frame);
  clicks_.push_back({click, place, -start});
}

void MixingSound::Render(float* out, int frames) {
  constexpr double kTones[] = {kRedTone, kYellowTone};
  for (int frame = 0; frame < frames; ++frame) {
    double left = 0, right = 0;
    for (int tone = 0; tone < 2; ++tone) {
      if (gliding_ > 0) place_[tone] += glide_[tone];
      add_panned(kToneLevel * sine_of_turns(phase_[tone]), place_[tone], left, right);
      phase_[tone] += kTones[tone] / kSampleRate;
      // Keeps the phase within [0, 1), the range sine_of_turns takes.
      phase_[tone] -= std::trunc(phase_[tone]);
    }
    // the glide ends on its place exactly, whatever the sums' rounding
    if (gliding_ > 0 && --gliding_ == 0) place_ = target_;
    for (Sounding& sounding : clicks_) {
      add_panned(click_sample(sounding.click, sounding.frame++), sounding.place, left, right);
    }
    std::erase_if(clicks_, [](const Sounding& s) { return s.frame >= kClickSamples; });
    out[2 * frame] = static_cast<float>(left);
    out[2 * frame + 1] = static_cast<float>(right);
  }
}

}  // namespace sound
