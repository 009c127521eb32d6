// merenka-mixing --sound: the sound of a run as a WAV file, for a teacher to prepare and a test
// to hear: the run of a seed and settings as the program's session makes it and sounds it, Start
// at once, rendered tick by tick as a front end plays it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "run_control/start_settings.h"

namespace mixing {

/// What --sound asks for: the file, the run, and how long.
struct SoundRequest {
  std::string path;
  run::StartSettings settings{.seed = 1};
  int seconds = 30;
};

/// The request written in `args` (after --sound): FILE.wav, then any of --seed N,
/// --temperature T, --particles 76|152, --red GAS, --yellow GAS and --seconds S, as the program
/// takes them; none for anything else.
std::optional<SoundRequest> parse_sound(const std::vector<std::string>& args);

/// The run's sound, `seconds` long, as interleaved stereo samples at sound::kSampleRate.
std::vector<float> run_sound(const run::StartSettings& settings, int seconds);

/// `samples` (interleaved stereo, -1..1) as a WAV file of 16-bit PCM at sound::kSampleRate,
/// each sample rounded to the nearest step, halves to even.
std::string wav_file(const std::vector<float>& samples);

}  // namespace mixing
