// The gas model: two gases of hard discs in a vessel, with or without the
// partition between them (see gases.h for the vessel and the gases). Pure C++: nothing here knows
// of windows.
#pragma once

#include <array>
#include <cstdint>

#include "gas/random_source.h"

namespace gas {

/// One particle: position of the top-left corner of its square (pixels) and
/// velocity (pixels per unit of model time).
struct TParticle {
  double x, y, vx, vy;
};

/// Number of entries of the particle table; at most 152 are ever live.
inline constexpr int kTableSize = 210;

/// The one shared record of the simulation.
struct SimulationState {
  std::array<TParticle, kTableSize + 1> particles{};  // entries 1..210, entry 0 unused
  std::int32_t n_particles = 0, n_half = 0, particle_size = 0, speed_limit = 0, elapsed = 0;
  double temperature = 0;
  double dist = 0, dx = 0, dy = 0;  // working values of the pair test
  double time_step = 0;
  std::int32_t box_width = 0, box_height = 0;
  bool partition_removed = false;
};

/// Rebuilds the whole state except box_width and box_height, which the caller
/// sets first (kBoxWidth and kBoxHeight, see gases.h). radion_item_index: the place
/// of the number of particles in kParticleCounts, 0 for 76 particles, 1 for 152;
/// suwakt_position: the temperature, 2..8. Reseeds `random` first, puts the
/// partition back and sets elapsed to 0.
void poczatek(SimulationState& state, int radion_item_index, int suwakt_position,
              RandomSource& random);

/// Advances the model by one time step: free flight, every pair in contact
/// collided in order (i, then j ascending), then one wall stage.
void ruch(SimulationState& state);

/// Resolves the contact of particles i and j (1-based) if they are within
/// 2 * particle_size; otherwise changes nothing. A pair the formulas cannot
/// handle (coincident, no rate of approach, overflowing moves) is left as it is.
void zderzenia(SimulationState& state, int i, int j);

/// Folds every particle back into the whole vessel (partition removed),
/// reversing the velocity component of each coordinate found at or beyond a wall.
void zderzenia_box(SimulationState& state);

/// Folds the red gas into the left and the yellow gas into the right
/// compartment (partition standing).
void zderzenia_box2(SimulationState& state);

}  // namespace gas
