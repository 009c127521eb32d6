// The two gases' molecular masses, and the model's rebuild and time step with them. With both
// masses the model's own (helium's) every state and step is bit for bit that of poczatek and
// ruch_observed.
#pragma once

#include "gas/gases.h"
#include "gas/model.h"
#include "gas/observed_step.h"
#include "gas/random_source.h"

namespace gas {

/// The molecular mass of each gas, relative to the model's own molecule (kSpecies[0]'s): 1 for it.
struct Masses {
  double red = 1;
  double yellow = 1;
  double of(Gas gas) const { return gas == Gas::kRed ? red : yellow; }
  bool operator==(const Masses&) const = default;
};

/// The masses of the gases at the places `red` and `yellow` of kSpecies.
Masses masses_of(int red, int yellow);

/// poczatek with the gases' masses: each gas's speeds are drawn from its own Maxwell distribution
/// at the temperature, the model's own speed over the square root of the gas's relative mass.
void poczatek(SimulationState& state, int radion_item_index, int suwakt_position,
              RandomSource& random, const Masses& masses);

/// ruch_observed with the gases' masses: two molecules of unequal masses collide elastically along
/// their line of centres, keeping momentum and kinetic energy (apart from the speed cap).
void ruch_observed(SimulationState& state, StepObserver& observer, const Masses& masses);

}  // namespace gas
