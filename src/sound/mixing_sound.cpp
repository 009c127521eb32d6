#include "sound/mixing_sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound {

double place_across(const gas::SimulationState& state, gas::Gas which) {
  const gas::ParticleRange range = gas::particles_of(state, which);
  if (range.last < range.first || state.box_width <= 0) return 0.5;
  double sum = 0;
  for (int k = range.first; k <= range.last; ++k) sum += state.particles[k].x;
  return std::clamp(sum / (range.last - range.first + 1) / state.box_width, 0.0, 1.0);
}

void MixingSound::Follow(const gas::SimulationState& state) {
  for (const gas::Gas which : gas::kGases) target_[index(which)] = place_across(state, which);
  if (!followed_) place_ = target_;
  followed_ = true;
}

void MixingSound::Render(float* out, int frames) {
  constexpr double kTones[] = {kRedTone, kYellowTone};
  const std::array<double, 2> from = place_;
  for (int frame = 0; frame < frames; ++frame) {
    const double along = static_cast<double>(frame + 1) / frames;
    double left = 0, right = 0;
    for (int tone = 0; tone < 2; ++tone) {
      const double place = from[tone] + (target_[tone] - from[tone]) * along;
      const double wave = kToneLevel * std::sin(2 * std::numbers::pi * phase_[tone]);
      left += wave * std::cos(place * std::numbers::pi / 2);
      right += wave * std::sin(place * std::numbers::pi / 2);
      phase_[tone] += kTones[tone] / kSampleRate;
      phase_[tone] -= std::trunc(phase_[tone]);
    }
    out[2 * frame] = static_cast<float>(left);
    out[2 * frame + 1] = static_cast<float>(right);
  }
  place_ = target_;
}

}  // namespace sound
