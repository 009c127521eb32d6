// What an experiment starts with, as a user writes it on the command line or in the page's
// address: the seed that makes its runs repeatable, the temperature and the number of particles.
#pragma once

#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gas/gases.h"
#include "text/program_texts.h"

namespace run {

/// The lowest and the highest temperature setting, and the one at start-up.
inline constexpr int kMinTemperature = 2;
inline constexpr int kMaxTemperature = 8;
inline constexpr int kStartTemperature = 4;
/// A choice of the number of particles as a user meets it, at the place of its number in
/// gas::kParticleCounts.
struct ParticleChoice {
  text::Translatable name;       ///< "N", "2N"
  text::Translatable particles;  ///< what a screen reader says of it, %1 the number: "76 cząstek"
};
inline constexpr ParticleChoice kParticleChoices[] = {
    {text::main_window::kN, text::main_window::kNParticles},
    {text::main_window::k2N, text::main_window::k2NParticles},
};
static_assert(std::size(kParticleChoices) == std::size(gas::kParticleCounts),
              "every number of particles has its name");
/// The highest seed.
inline constexpr std::uint32_t kMaxSeed = std::numeric_limits<std::uint32_t>::max();

/// The settings an experiment starts with.
struct StartSettings {
  /// The seed every state is built from; none: each state from a seed of its own, drawn from
  /// the clock.
  std::optional<std::uint32_t> seed;
  int temperature = kStartTemperature;
  int particle_choice = 0;  ///< the place of its number in gas::kParticleCounts
  int red = 0;              ///< the red gas's place in gas::kSpecies: helium, the model's own
  int yellow = 0;           ///< the yellow gas's, likewise
  bool sound = false;       ///< the gas heard from the start (see Command::kDzwiek)
  bool operator==(const StartSettings&) const = default;
};

/// The names of the settings: --NAME on the command line, NAME= in the page's address.
inline constexpr std::string_view kSeedName = "seed";
inline constexpr std::string_view kTemperatureName = "temperature";
inline constexpr std::string_view kParticlesName = "particles";
inline constexpr std::string_view kRedName = "red";
inline constexpr std::string_view kYellowName = "yellow";
/// A switch rather than a value: --sound alone on the command line, sound=1 in the address.
inline constexpr std::string_view kSoundName = "sound";
/// The values of a switch in the page's address.
inline constexpr std::string_view kSwitchOn = "1";
inline constexpr std::string_view kSwitchOff = "0";

/// The seed written in `text`: decimal digits only, with no sign, space or base prefix, from 0
/// to kMaxSeed. Empty for anything else.
std::optional<std::uint32_t> parse_seed(std::string_view text);
/// The temperature written in `text`: decimal digits only, kMinTemperature..kMaxTemperature.
std::optional<int> parse_temperature(std::string_view text);
/// The particle count's choice for the count written in `text`, one of gas::kParticleCounts in
/// decimal digits only.
std::optional<int> parse_particles(std::string_view text);

/// The name of each gas of gas::kSpecies, at its place.
inline constexpr text::Translatable kGasNames[] = {text::gases::kHelium, text::gases::kAmmonia,
                                                   text::gases::kHydrogenChloride,
                                                   text::gases::kArgon};
static_assert(std::size(kGasNames) == std::size(gas::kSpecies), "every gas has its name");

/// The formula of the gas at `place` of gas::kSpecies with its digits as subscripts: "NH₃".
std::string gas_formula_text(int place);

/// The gases at the places `red` and `yellow` of gas::kSpecies, as a table names a run's:
/// "NH₃/HCl".
std::string gas_pair_text(int red, int yellow);

/// The gas at `place` of gas::kSpecies as a menu offers it, in `catalog`'s language: its formula
/// with subscripts, its name and its molar mass, "NH₃ – amoniak, 17 u".
std::string gas_item_text(int place, const text::Catalog& catalog);

/// The name of the gauge of `which` gas, whose place in gas::kSpecies is `species`, in
/// `catalog`'s language: with the gas's formula where it is not helium, the model's own.
std::string gauge_name(gas::Gas which, int species, const text::Catalog& catalog);

/// The place in gas::kSpecies of the gas whose formula is `text`, as the list writes it ("NH3").
std::optional<int> parse_gas(std::string_view text);

/// The formulas of the gases there are, as a list: "He, NH3, HCl, Ar".
std::string gas_formulas_text();

/// The particle count's choice of `particles` particles; none for a number there is no choice of.
std::optional<int> particle_choice_of(int particles);

/// The numbers of particles there can be, each with its name, as `catalog`'s language lists
/// them: "76 (N), 152 (2N)".
std::string particle_counts_text(const text::Catalog& catalog);

/// The settings that repeat `run`, whose seed is given, as (name, value) pairs in the order a user
/// reads them; the gases only where either is not the model's own, so that a run of it is handed
/// on as it always was; a switch, only where it is on, with an empty value.
std::vector<std::pair<std::string_view, std::string>> repeat_settings(const StartSettings& run);

}  // namespace run
