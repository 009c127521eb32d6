// Graham's law in the model: two gases of unequal masses, the lighter one in the left half, run
// from Start as the program runs them; how many of each gas's molecules stand in the other half
// tick by tick, their crossings pooled over windows from the start against √(m_heavy/m_light), and
// each gas's mean kinetic energy once they have mixed.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <vector>

namespace mixing {

/// What one run of two gases gave.
struct GrahamRun {
  std::vector<int> light_across;  ///< the red (lighter) gas's molecules in the right half, a tick
  std::vector<int> heavy_across;  ///< the yellow gas's in the left half, likewise
  double light_energy = 0;        ///< mean kinetic energy a red molecule, the last third
  double heavy_energy = 0;        ///< likewise a yellow one
};

/// A run at T = 4 of the gas `light` (its place in gas::kSpecies) on the left and `heavy` on the
/// right, with the particle count's choice `choice`, of `seed`, `ticks` time steps after Start.
GrahamRun graham_run(int light, int heavy, int choice, std::uint32_t seed, int ticks);

/// Each gas's molecules in the other half summed over the first `ticks` of `runs`, light over
/// heavy, pooled over the runs; none where the heavy gas never crossed.
std::optional<double> pooled_crossing_ratio(const std::vector<GrahamRun>& runs, int ticks);

/// The tables of the guides for the seeds 1..`seeds` at T = 4, both pairs of gases (NH3/HCl and
/// He/Ar) at N and at 2N, each run `ticks` time steps after Start.
void print_graham(std::ostream& out, int seeds, int ticks);

}  // namespace mixing
