/*
 * Reads a request for a sound file from the arguments, plays a session without a window to collect
 * its sound, and packs the samples into the bytes of a WAV file. The three steps are separate
 * functions: the request supplies the settings and the length for run_sound, whose samples are
 * what wav_file expects, two channels in turn.
 */
#include "sound_file.h"

#include <cstdint>

#include "drawing/colors.h"
#include "session/session.h"
#include "sound/mixing_sound.h"
#include "sound/pcm.h"

namespace mixing {

std::optional<SoundRequest> parse_sound(const std::vector<std::string>& args) {
  // The path followed by name and value pairs makes an odd number of arguments, so an even number
  // means that a value or the path is missing.
  if (args.empty() || args.size() % 2 == 0) return std::nullopt;
  SoundRequest request;
  request.path = args[0];
  // If an option is repeated, the last one wins.
  for (std::size_t k = 1; k + 1 < args.size(); k += 2) {
    const std::string& name = args[k];
    const std::string& value = args[k + 1];
    if (name == "--seed") {
      request.settings.seed = run::parse_seed(value);
      if (!request.settings.seed) return std::nullopt;
    } else if (name == "--temperature") {
      const std::optional<int> temperature = run::parse_temperature(value);
      if (!temperature) return std::nullopt;
      request.settings.temperature = *temperature;
    } else if (name == "--particles") {
      const std::optional<int> choice = run::parse_particles(value);
      if (!choice) return std::nullopt;
      request.settings.particle_choice = *choice;
    } else if (name == "--red" || name == "--yellow") {
      const std::optional<int> place = run::parse_gas(value);
      if (!place) return std::nullopt;
      (name == "--red" ? request.settings.red : request.settings.yellow) = *place;
    } else if (name == "--seconds") {
      // parse_seed serves here as a reader of unsigned numbers. The range is checked before the
      // cast, so the value always fits an int.
      const std::optional<std::uint32_t> seconds = run::parse_seed(value);
      if (!seconds || *seconds < 1 || *seconds > 1800) return std::nullopt;
      request.seconds = static_cast<int>(*seconds);
    } else {
      return std::nullopt;
    }
  }
  return request;
}

std::vector<float> run_sound(const run::StartSettings& settings, int seconds) {
  // the program's own session, heard from the start: its frames, drawn unseen, place the tones
  gas::SimulationState state;
  run::StartSettings heard = settings;
  heard.sound = true;
  session::Session session(state, heard, drawing::clBlack, 0);
  session.Run(run::Command::kStart, 0);
  // Whole ticks only: at 33 ms a tick, 10 seconds give 10000 / 33 = 303 ticks, and the remaining
  // milliseconds are dropped.
  const int ticks = seconds * 1000 / run::kTickInterval;
  std::vector<float> samples(static_cast<std::size_t>(2 * sound::kTickSamples) *
                             static_cast<std::size_t>(ticks));
  // Each tick fills its own stretch of the buffer, two floats a frame. The sound is rendered
  // before the animation moves on, so the first stretch belongs to the state right after Start.
  for (int tick = 0; tick < ticks; ++tick) {
    session.RenderSound(samples.data() + static_cast<std::size_t>(2 * sound::kTickSamples) *
                                             static_cast<std::size_t>(tick),
                        sound::kTickSamples);
    session.AnimationTick(static_cast<double>(tick + 1) * run::kTickInterval);
  }
  return samples;
}

namespace {

// Appends the lowest byte first, as WAV requires on any machine: 36 in four bytes is 24 00 00 00
// in hexadecimal.
void little_endian(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

}  // namespace

std::string wav_file(const std::vector<float>& samples) {
  const auto data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::string out = "RIFF";
  // The size counts what follows this field: 4 bytes for "WAVE", 8 + 16 for the format chunk and 8
  // for the head of the data chunk make 36, plus the samples.
  little_endian(out, 36 + data_bytes, 4);
  out += "WAVEfmt ";
  little_endian(out, 16, 4);                      // the format's size
  little_endian(out, 1, 2);                       // PCM
  little_endian(out, 2, 2);                       // two channels
  little_endian(out, sound::kSampleRate, 4);      // samples a second
  little_endian(out, sound::kSampleRate * 4, 4);  // bytes a second
  little_endian(out, 4, 2);                       // bytes a frame
  little_endian(out, 16, 2);                      // bits a sample
  out += "data";
  little_endian(out, data_bytes, 4);
  for (const float sample : samples) {
    // A negative sample keeps its two's complement bits: -2 becomes 0xfffe and is written as fe
    // ff.
    little_endian(out, static_cast<std::uint16_t>(sound::pcm16(sample)), 2);
  }
  return out;
}

}  // namespace mixing
