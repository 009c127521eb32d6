// What an experiment starts with, as a user writes it on the command line or in the page's
// address: the seed that makes its runs repeatable, the temperature and the number of particles.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace run {

/// The lowest and the highest temperature setting, and the one at start-up.
inline constexpr int kMinTemperature = 2;
inline constexpr int kMaxTemperature = 8;
inline constexpr int kStartTemperature = 4;
/// The particles of each choice of their number: N and 2N.
inline constexpr int kParticleCounts[] = {76, 152};
/// The highest seed.
inline constexpr std::uint32_t kMaxSeed = std::numeric_limits<std::uint32_t>::max();

/// The settings an experiment starts with.
struct StartSettings {
  /// The seed every state is built from; none: each state from a seed of its own, drawn from
  /// the clock.
  std::optional<std::uint32_t> seed;
  int temperature = kStartTemperature;
  int particle_choice = 0;  ///< the place of its count in kParticleCounts
  bool operator==(const StartSettings&) const = default;
};

/// The names of the settings: --NAME on the command line, NAME= in the page's address.
inline constexpr std::string_view kSeedName = "seed";
inline constexpr std::string_view kTemperatureName = "temperature";
inline constexpr std::string_view kParticlesName = "particles";

/// The seed written in `text`: decimal digits only, with no sign, space or base prefix, from 0
/// to kMaxSeed. Empty for anything else.
std::optional<std::uint32_t> parse_seed(std::string_view text);
/// The temperature written in `text`: decimal digits only, kMinTemperature..kMaxTemperature.
std::optional<int> parse_temperature(std::string_view text);
/// The particle count's choice for the count written in `text`, one of kParticleCounts in
/// decimal digits only.
std::optional<int> parse_particles(std::string_view text);

/// The settings that repeat a run of `seed`, `temperature` and the particle count's choice
/// `particle_choice`, as (name, value) pairs in the order a user reads them.
std::vector<std::pair<std::string_view, std::string>> repeat_settings(std::uint32_t seed,
                                                                      int temperature,
                                                                      int particle_choice);

}  // namespace run
