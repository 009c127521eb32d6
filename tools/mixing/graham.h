// Graham's law in the model: two gases of unequal masses, the lighter one in the left half, run
// from Start as the program runs them; how many of each gas's molecules stand in the other half
// tick by tick, their crossings pooled over windows from the start against √(m_heavy/m_light), and
// each gas's mean kinetic energy once they have mixed.
#pragma once

#include <ostream>

namespace mixing {

/// The tables of the guides for the seeds 1..`seeds` at T = 4, both pairs of gases (NH3/HCl and
/// He/Ar) at N and at 2N, each run `ticks` time steps after Start.
void print_graham(std::ostream& out, int seeds, int ticks);

}  // namespace mixing
