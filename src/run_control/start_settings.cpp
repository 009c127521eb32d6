/*
 * Turns the text of an experiment's starting settings into numbers and back. The numeric parsers
 * share one digit reader and then apply their own limits. Particle counts and gases are handled as
 * places in the tables of gas::kParticleCounts and gas::kSpecies, so the reordering of a table
 * changes what a stored place means. The remaining functions build display text through the
 * catalog, or the name and value pairs that the parsers can read back.
 */
#include "run_control/start_settings.h"

#include <cmath>
#include <iterator>

namespace run {

namespace {

// the whole number written in `text` in decimal digits only, if it is at most `highest`
std::optional<std::uint64_t> parse_number(std::string_view text, std::uint64_t highest) {
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (const char digit : text) {
    if (digit < '0' || digit > '9') return std::nullopt;
    // Leading zeros are accepted, since they leave the value at 0: "007" gives 7.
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
  // The upper limit was applied while reading, so only the lower one is left: "9" fails in
  // parse_number, "1" fails here.
  if (!value || *value < kMinTemperature) return std::nullopt;
  return static_cast<int>(*value);
}

std::optional<int> parse_particles(std::string_view text) {
  const std::optional<std::uint64_t> value = parse_number(text, kMaxSeed);
  if (!value) return std::nullopt;
  // A number above the range of int turns negative in the cast, 4294967295 into -1, and so matches
  // no count.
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
    // The name is taken from a parallel table at the same place; the static_assert beside
    // kParticleChoices keeps the two equally long.
    list += " (" + catalog.translate(kParticleChoices[choice].name) + ')';
  }
  return list;
}

std::optional<int> parse_gas(std::string_view text) {
  for (std::size_t place = 0; place < std::size(gas::kSpecies); ++place) {
    // The match is exact, case and plain digits included: "NH3" is found, "nh3" or a formula with
    // subscripts is not.
    if (text == gas::kSpecies[place].formula) return static_cast<int>(place);
  }
  return std::nullopt;
}

// `place` indexes the table directly, so it must be a valid place in gas::kSpecies.
std::string gas_formula_text(int place) {
  // the formula's digits as subscripts, U+2080 and on
  std::string formula;
  for (const char c : gas::kSpecies[static_cast<std::size_t>(place)].formula) {
    if (c >= '0' && c <= '9') {
      formula += "\xE2\x82";
      // The last of the three UTF-8 bytes carries the digit: '3' gives 0x83, completing E2 82 83,
      // the subscript three.
      formula += static_cast<char>(0x80 + (c - '0'));
    } else {
      formula += c;
    }
  }
  return formula;
}

std::string gauge_name(gas::Gas which, int species, const text::Catalog& catalog) {
  using namespace text::main_window;
  const std::string name =
      catalog.translate(which == gas::Gas::kRed ? kRedGaugeName : kYellowGaugeName);
  if (species == 0) return name;
  return text::arg(catalog.translate(kGaugeGas), {name, gas_formula_text(species)});
}

std::string gas_pair_text(int red, int yellow) {
  return gas_formula_text(red) + '/' + gas_formula_text(yellow);
}

std::string gas_item_text(int place, const text::Catalog& catalog) {
  const gas::Species& species = gas::kSpecies[static_cast<std::size_t>(place)];
  const std::string formula = gas_formula_text(place);
  // whole daltons, or to a tenth with the language's separator
  const auto tenths = static_cast<long>(std::nearbyint(species.molar_mass * 10));
  std::string mass = std::to_string(tenths / 10);
  if (tenths % 10 != 0) {
    mass += catalog.translate(text::measurements::kDecimalSeparator);
    mass += std::to_string(tenths % 10);
  }
  return text::arg(catalog.translate(text::gases::kItem),
                   {formula, catalog.translate(kGasNames[static_cast<std::size_t>(place)]), mass});
}

std::string gas_formulas_text() {
  std::string list;
  for (const gas::Species& species : gas::kSpecies) {
    if (!list.empty()) list += ", ";
    list += species.formula;
  }
  return list;
}

std::vector<std::pair<std::string_view, std::string>> repeat_settings(const StartSettings& run) {
  std::vector<std::pair<std::string_view, std::string>> settings{
      {kSeedName, std::to_string(run.seed.value_or(0))},
      {kTemperatureName, std::to_string(run.temperature)},
      {kParticlesName,
       std::to_string(gas::kParticleCounts[static_cast<std::size_t>(run.particle_choice)])}};
  // One gas away from place 0 writes both, so red 0 with yellow 2 still names the red gas. The
  // formulas stay plain, as parse_gas expects.
  if (run.red != 0 || run.yellow != 0) {
    for (const auto& [name, place] : {std::pair{kRedName, run.red}, {kYellowName, run.yellow}}) {
      settings.emplace_back(name, gas::kSpecies[static_cast<std::size_t>(place)].formula);
    }
  }
  if (run.sound) settings.emplace_back(kSoundName, "");
  return settings;
}

}  // namespace run
