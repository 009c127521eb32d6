// merenka-mixing --sound: the request as the program takes its settings, the run's sound that of
// the program's run, and a WAV file that any player opens.
#include "sound_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "sound/mixing_sound.h"

namespace {

TEST(SoundFile, TakesTheProgramsSettingsAndRefusesAnythingElse) {
  const std::optional<mixing::SoundRequest> request =
      mixing::parse_sound({"run.wav", "--seed", "7", "--temperature", "6", "--particles", "152",
                           "--red", "NH3", "--yellow", "HCl", "--seconds", "5"});
  ASSERT_TRUE(request);
  EXPECT_EQ(request->path, "run.wav");
  // The settings hold choices by index: 152 particles is choice 1, NH3 is gas 1 and HCl is gas 2.
  EXPECT_EQ(request->settings,
            (run::StartSettings{
                .seed = 7, .temperature = 6, .particle_choice = 1, .red = 1, .yellow = 2}));
  EXPECT_EQ(request->seconds, 5);
  // The length falls back to 30 seconds when --seconds is not given.
  EXPECT_EQ(mixing::parse_sound({"run.wav"})->seconds, 30);
  // In order: no file name, an option without its value, a temperature, a gas and a length that
  // are not accepted, and an unknown option.
  for (const std::vector<std::string>& wrong :
       std::vector<std::vector<std::string>>{{},
                                             {"run.wav", "--seed"},
                                             {"run.wav", "--temperature", "9"},
                                             {"run.wav", "--red", "Xe"},
                                             {"run.wav", "--seconds", "0"},
                                             {"run.wav", "--loud", "1"}}) {
    EXPECT_FALSE(mixing::parse_sound(wrong)) << wrong.size();
  }
}

// Reads a little-endian number of `size` bytes by starting at the highest byte and shifting down
// to the lowest. The bytes 80 BB 00 00 give 0xBB80, which is 48000. The unsigned char cast keeps
// bytes from 0x80 up from being sign-extended into the higher bits.
std::uint32_t read(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) {
    value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  }
  return value;
}

// a WAV of 16-bit stereo at 48 kHz whose samples are the rendered ones, rounded, sounding in both
// ears from the first tick on
TEST(SoundFile, AWavFileOfTheRunsSound) {
  const std::vector<float> samples = mixing::run_sound({.seed = 3}, 1);
  // One second holds 1000 / 33 = 30 whole ticks, and each sample instant takes two floats, left
  // then right.
  ASSERT_EQ(samples.size(), 2u * sound::kTickSamples * (1000 / 33));
  const std::string wav = mixing::wav_file(samples);
  EXPECT_EQ(wav.substr(0, 4), "RIFF");
  EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(read(wav, 22, 2), 2u);
  EXPECT_EQ(read(wav, 24, 4), 48000u);
  EXPECT_EQ(read(wav, 34, 2), 16u);
  EXPECT_EQ(read(wav, 40, 4), samples.size() * 2);
  EXPECT_EQ(wav.size(), 44 + samples.size() * 2);
  for (const std::size_t i : {std::size_t{1}, std::size_t{1001}, samples.size() - 1}) {
    // The 16 bits are read as unsigned, so the cast brings back the sign of negative samples.
    const auto stored = static_cast<std::int16_t>(read(wav, 44 + 2 * i, 2));
    EXPECT_EQ(stored, static_cast<std::int16_t>(std::nearbyint(samples[i] * 32767.0)));
  }
  // Sums the squares over the first tick, so that positive and negative samples cannot cancel;
  // even indices are the left ear, odd ones the right.
  double left = 0, right = 0;
  for (int i = 0; i < sound::kTickSamples; ++i) {
    left += samples[2 * static_cast<std::size_t>(i)] * samples[2 * static_cast<std::size_t>(i)];
    right +=
        samples[2 * static_cast<std::size_t>(i) + 1] * samples[2 * static_cast<std::size_t>(i) + 1];
  }
  EXPECT_GT(left, 0);
  EXPECT_GT(right, 0);
}

}  // namespace
