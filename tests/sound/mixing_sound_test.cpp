// The mixing heard, on rendered samples: before Start each tone from its gas's side, once the
// gases have mixed both from the middle, each at its own pitch, gliding without a click.
#include "sound/mixing_sound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "run_control/run_control.h"

namespace {

// the amplitude of `frequency` in one channel (0 left, 1 right) of interleaved stereo samples,
// by the Goertzel filter
double amplitude(const std::vector<float>& samples, int channel, double frequency) {
  const double w = 2 * std::numbers::pi * frequency / sound::kSampleRate;
  double s1 = 0, s2 = 0;
  const std::size_t n = samples.size() / 2;
  for (std::size_t i = 0; i < n; ++i) {
    const double s = samples[2 * i + static_cast<std::size_t>(channel)] + 2 * std::cos(w) * s1 - s2;
    s2 = s1;
    s1 = s;
  }
  return 2 * std::sqrt(s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2) / static_cast<double>(n);
}

// half a second of the sound of `control`'s state, tick by tick as a front end plays it
std::vector<float> half_a_second(run::RunControl& control, const gas::SimulationState& state,
                                 bool stepping) {
  sound::MixingSound sound;
  std::vector<float> samples;
  for (int tick = 0; tick < 15; ++tick) {
    if (stepping) control.AnimationTick();
    sound.Follow(state);
    std::vector<float> block(2 * sound::kTickSamples);
    sound.Render(block.data(), sound::kTickSamples);
    samples.insert(samples.end(), block.begin(), block.end());
  }
  return samples;
}

TEST(MixingSound, BeforeStartEachToneFromItsSideAndMixedBothFromTheMiddle) {
  gas::SimulationState state;
  run::RunControl control(state, {.seed = 1, .temperature = 8});
  std::vector<float> before = half_a_second(control, state, true);
  const double red_left = amplitude(before, 0, sound::kRedTone);
  const double red_right = amplitude(before, 1, sound::kRedTone);
  const double yellow_left = amplitude(before, 0, sound::kYellowTone);
  const double yellow_right = amplitude(before, 1, sound::kYellowTone);
  // each gas in its half, its centre about a quarter of the way across: cos(π/8) against
  // sin(π/8), about 2.4 to 1
  EXPECT_GT(red_left, 2 * red_right);
  EXPECT_GT(yellow_right, 2 * yellow_left);
  // equal-power panning keeps each tone's loudness
  EXPECT_NEAR(std::hypot(red_left, red_right), sound::kToneLevel, 0.01);
  EXPECT_NEAR(std::hypot(yellow_left, yellow_right), sound::kToneLevel, 0.01);

  control.Run(run::Command::kStart);
  for (int tick = 0; tick < 3000; ++tick) control.AnimationTick();
  std::vector<float> mixed = half_a_second(control, state, true);
  for (const double tone : {sound::kRedTone, sound::kYellowTone}) {
    const double left = amplitude(mixed, 0, tone), right = amplitude(mixed, 1, tone);
    EXPECT_NEAR(left / right, 1, 0.35) << tone << " Hz";
  }
  // no other pitch: a tone between the two is silent
  EXPECT_LT(amplitude(mixed, 0, 275), 0.01);
}

// a tone moving from one ear to the other glides: no sample jumps further than the two tones'
// steepest slope allows
TEST(MixingSound, ANewPlaceGlidesWithoutAClick) {
  gas::SimulationState state;
  state.box_width = 480;
  state.n_particles = 2;
  state.n_half = 1;
  state.particles[1] = {0, 10, 0, 0};
  state.particles[2] = {480, 10, 0, 0};
  sound::MixingSound sound;
  sound.Follow(state);
  EXPECT_EQ(sound.place(gas::Gas::kRed), 0);
  std::vector<float> samples(4 * sound::kTickSamples);
  sound.Render(samples.data(), sound::kTickSamples);
  std::swap(state.particles[1].x, state.particles[2].x);
  sound.Follow(state);
  sound.Render(samples.data() + 2 * sound::kTickSamples, sound::kTickSamples);
  EXPECT_EQ(sound.place(gas::Gas::kRed), 1);
  const double steepest = 2 * std::numbers::pi * (sound::kRedTone + sound::kYellowTone) *
                          sound::kToneLevel / sound::kSampleRate * 1.1;
  for (std::size_t i = 2; i < samples.size(); ++i) {
    EXPECT_LE(std::abs(samples[i] - samples[i - 2]), steepest) << "sample " << i / 2;
  }
  // the red tone has gone from the left to the right ear
  const std::vector<float> last(samples.end() - 2 * 480, samples.end());
  EXPECT_GT(amplitude(last, 1, sound::kRedTone), 0.15);
}

}  // namespace
