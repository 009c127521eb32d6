#include "sound/plot_sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sound/clicks.h"
#include "sound/mixing_sound.h"
#include "sound/wave.h"

namespace sound {

namespace {

// fades in and out over 10 ms, so that the line starts and stops without a click
constexpr int kFadeSamples = kSampleRate / 100;

}  // namespace

// by exp, which the page has already, rather than a power of two, which would add exp2 to it
double plot_pitch(double percent) {
  return kPlotMixedPitch * std::exp((percent - 50) / 25 * std::numbers::ln2);
}

std::vector<float> plot_sound(const measuring::RunRecord& run) {
  constexpr int kFrames = kPlotSeconds * kSampleRate;
  std::vector<float> out(2 * static_cast<std::size_t>(kFrames));
  if (run.ticks.empty()) return out;
  const int last = std::max(run.last_tick(), 0);
  // where each mark's click starts, frames from the start; none where the run never fell to it
  std::vector<int> clicks;
  for (const int mark : kPlotMarks) {
    if (const std::optional<int> tick = run.first_tick_at_or_below(mark)) {
      clicks.push_back(last == 0 ? 0
                                 : static_cast<int>(std::trunc(static_cast<double>(*tick) / last *
                                                               (kFrames - 1))));
    }
  }
  double phase = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    const double along = static_cast<double>(frame) / (kFrames - 1);
    // the share between the two ticks recorded either side of this moment
    const double at = along * last;
    const int before = static_cast<int>(std::trunc(at));
    const int after = std::min(before + 1, last);
    const double share = run.ticks[before].gauge1 +
                         (run.ticks[after].gauge1 - run.ticks[before].gauge1) * (at - before);
    const double fade = std::min({1.0, static_cast<double>(frame) / kFadeSamples,
                                  static_cast<double>(kFrames - 1 - frame) / kFadeSamples});
    double wave = kToneLevel * fade * sine_of_turns(phase);
    for (const int start : clicks) wave += click_sample(Click::kMolecule, frame - start);
    phase += plot_pitch(share) / kSampleRate;
    phase -= std::trunc(phase);
    double left = 0, right = 0;
    add_panned(wave, along, left, right);
    out[2 * static_cast<std::size_t>(frame)] = static_cast<float>(left);
    out[2 * static_cast<std::size_t>(frame) + 1] = static_cast<float>(right);
  }
  return out;
}

}  // namespace sound
