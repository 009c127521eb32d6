// The plot heard: the run's line from the left ear to the right, its share as pitch, and a click
// where it first falls to 55 % and to 50 %.
#include "sound/plot_sound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "sound/mixing_sound.h"

namespace {

// a run whose share falls evenly from 100 % to `lowest` over 1000 ticks
measuring::RunRecord falling_run(int lowest) {
  measuring::RunRecord run;
  for (int tick = 0; tick <= 1000; ++tick) {
    const auto share = static_cast<std::uint8_t>(100 - (100 - lowest) * tick / 1000);
    run.ticks.push_back({share, static_cast<std::uint8_t>(100 - share), 0, 0});
  }
  return run;
}

// the frames where a click starts: a sample that jumps further from the one before than the
// line's tone ever does
std::vector<int> click_starts(const std::vector<float>& samples) {
  std::vector<int> starts;
  int last = -1000000;
  for (std::size_t frame = 1; frame < samples.size() / 2; ++frame) {
    for (std::size_t channel = 0; channel < 2; ++channel) {
      if (std::abs(samples[2 * frame + channel] - samples[2 * frame - 2 + channel]) <= 0.04) {
        continue;
      }
      if (static_cast<int>(frame) - last > sound::kClickSamples) {
        starts.push_back(static_cast<int>(frame));
      }
      last = static_cast<int>(frame);
    }
  }
  return starts;
}

// the pitch of the 50 ms of one channel from `frame` on, by its upward zero crossings
double pitch_at(const std::vector<float>& samples, int frame, int channel) {
  constexpr int kLength = sound::kSampleRate / 20;
  int crossings = 0;
  for (int f = frame + 1; f < frame + kLength; ++f) {
    crossings += samples[2 * (f - 1) + channel] < 0 && samples[2 * f + channel] >= 0;
  }
  return crossings * 20.0;
}

TEST(PlotSound, TheLineRunsFromLeftToRightFallingInPitchAndClicksAtEachMark) {
  const std::vector<float> samples = sound::plot_sound(falling_run(40));
  constexpr int kFrames = sound::kPlotSeconds * sound::kSampleRate;
  ASSERT_EQ(samples.size(), 2u * kFrames);
  // 100 % two octaves over complete mixing, in the left ear; the end, 40 %, in the right
  EXPECT_NEAR(pitch_at(samples, 2000, 0), sound::plot_pitch(100), 40);
  EXPECT_NEAR(pitch_at(samples, kFrames - 4000, 1), sound::plot_pitch(40.4), 40);
  EXPECT_LT(std::abs(samples[2 * 2000 + 1]), 0.02);
  EXPECT_LT(std::abs(samples[2 * (kFrames - 4000)]), 0.02);
  // the share falls to 55 % at tick 750 and to 50 % at 834 of 1000
  const std::vector<int> clicks = click_starts(samples);
  ASSERT_EQ(clicks.size(), 2u);
  EXPECT_NEAR(clicks[0], 0.750 * kFrames, 50);
  EXPECT_NEAR(clicks[1], 0.834 * kFrames, 50);
}

TEST(PlotSound, ALineThatNeverReachesAMarkDoesNotClick) {
  EXPECT_EQ(click_starts(sound::plot_sound(falling_run(52))).size(), 1u);
  EXPECT_TRUE(click_starts(sound::plot_sound(falling_run(60))).empty());
  // a run just started is one tick: a steady tone, with no click and no fault
  measuring::RunRecord just_started;
  just_started.ticks.push_back({100, 0, 38, 0});
  EXPECT_TRUE(click_starts(sound::plot_sound(just_started)).empty());
}

}  // namespace
