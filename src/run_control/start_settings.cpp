#include "run_control/start_settings.h"

#include <iterator>

namespace run {

namespace {

// the whole number written in `text` in decimal digits only, if it is at most `highest`
std::optional<std::uint64_t> parse_number(std::string_view text, std::uint64_t highest) {
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (const char digit : text) {
    if (digit < '0' || digit > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(digit - '0');
    // checked at every digit, so the value never grows past `highest` times ten and nine
    if (value > highest) return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<std::uint32_t> parse_seed(std::string_view text) {
  const std::optional<std::uint64_t> value = parse_number(text, kMaxSeed);
  if (!value) return std::nullopt;
  return static_cast<std::uint32_t>(*value);
}

std::optional<int> parse_temperature(std::string_view text) {
  const std::optional<std::uint64_t> value = parse_number(text, kMaxTemperature);
  if (!value || *value < kMinTemperature) return std::nullopt;
  return static_cast<int>(*value);
}

std::optional<int> parse_particles(std::string_view text) {
  const std::optional<std::uint64_t> value = parse_number(text, kMaxSeed);
  if (!value) return std::nullopt;
  return particle_choice_of(static_cast<int>(*value));
}

std::optional<int> particle_choice_of(int particles) {
  for (std::size_t choice = 0; choice < std::size(gas::kParticleCounts); ++choice) {
    if (particles == gas::kParticleCounts[choice]) return static_cast<int>(choice);
  }
  return std::nullopt;
}

std::string particle_counts_text(const text::Catalog& catalog) {
  std::string list;
  for (std::size_t choice = 0; choice < std::size(gas::kParticleCounts); ++choice) {
    if (!list.empty()) list += ", ";
    list += std::to_string(gas::kParticleCounts[choice]);
    list += " (" + catalog.translate(kParticleChoices[choice].name) + ')';
  }
  return list;
}

std::vector<std::pair<std::string_view, std::string>> repeat_settings(std::uint32_t seed,
                                                                      int temperature,
                                                                      int particle_choice) {
  return {{kSeedName, std::to_string(seed)},
          {kTemperatureName, std::to_string(temperature)},
          {kParticlesName, std::to_string(gas::kParticleCounts[particle_choice])}};
}

}  // namespace run
