// What a state of the gas is built of: the vessel, the numbers of particles there can be, and
// the two gases with the places each holds in the particle table, the red gas first.
#pragma once

#include <cstddef>
#include <string_view>

#include "gas/model.h"

namespace gas {

/// The vessel's size, pixels: box_width and box_height of every state the program builds.
inline constexpr int kBoxWidth = 480;
inline constexpr int kBoxHeight = 240;

/// The numbers of particles a state can hold, both gases together, at the places poczatek's item
/// index gives.
inline constexpr int kParticleCounts[] = {76, 152};

/// A gas the vessel can hold: its formula as the command line and the page's address write it,
/// and its molar mass, grams per mole (its molecule's mass in daltons).
struct Species {
  std::string_view formula;
  double molar_mass;
};

/// The gases there are, the lightest first: helium, a gas of single atoms as the model's discs
/// are, whose molecule is the model's own, its speeds at a temperature those the model has always
/// given; every other gas is heavier and slower, so that no molecule is ever faster than the time
/// step was made for. Ammonia and hydrogen chloride are the classroom's pair for Graham's law;
/// helium and argon differ tenfold.
inline constexpr Species kSpecies[] = {{"He", 4.0}, {"NH3", 17.0}, {"HCl", 36.5}, {"Ar", 39.9}};

/// The molar mass of the gas at `place` of kSpecies.
constexpr double molar_mass(int place) {
  return kSpecies[static_cast<std::size_t>(place)].molar_mass;
}

/// A gas of the vessel.
enum class Gas { kRed, kYellow };
/// Both gases, in the order of the particle table.
inline constexpr Gas kGases[] = {Gas::kRed, Gas::kYellow};

/// Whether `gas` starts in the left half of the vessel; the other starts in the right half.
constexpr bool starts_left(Gas gas) { return gas == Gas::kRed; }

/// The entries first..last of the particle table that hold a gas.
struct ParticleRange {
  int first, last;
};

/// The particles of `gas` in `state`: the red gas 1..n_half, the yellow gas the rest.
constexpr ParticleRange particles_of(const SimulationState& state, Gas gas) {
  return gas == Gas::kRed ? ParticleRange{1, state.n_half}
                          : ParticleRange{state.n_half + 1, state.n_particles};
}

/// The gas of particle k (1..n_particles) of `state`.
constexpr Gas gas_of(const SimulationState& state, int k) {
  return k <= particles_of(state, Gas::kRed).last ? Gas::kRed : Gas::kYellow;
}

}  // namespace gas
