// A run of the gas model as the program makes it, without a window: the
// initial state of the window's rebuild, "Start" at once, one time step per
// animation tick.
#pragma once

#include "gas/gases.h"
#include "gas/model.h"
#include "gas/random_source.h"
#include "run_control/tick.h"

namespace mixing {

/// A state rebuilt as the window rebuilds it (the program's vessel, then poczatek with the given
/// count and temperature) and then started: the partition is removed before the first step.
/// n_particles: one of gas::kParticleCounts; temperature: run::kMinTemperature..kMaxTemperature.
gas::SimulationState started_state(int n_particles, int temperature, gas::RandomSource& random);

/// Seconds of the program's run after `ticks` animation ticks of 33 ms (the clock itself shows
/// the whole seconds of this).
double ticks_to_seconds(int ticks);

/// Units of model time after `ticks` time steps of `time_step` each.
double ticks_to_model_time(int ticks, double time_step);

/// Total kinetic energy of the live particles, per unit mass: the sum of v^2 / 2
/// (pixels^2 per unit of model time^2).
double kinetic_energy(const gas::SimulationState& state);

}  // namespace mixing
