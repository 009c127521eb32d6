// The mean free path, measured as the program's traced molecule measures it: each molecule's
// path and collisions with other molecules over a run, against the two-dimensional kinetic
// theory's 1 / (2 √2 n d).
#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

namespace mixing {

/// What one molecule did over a run.
struct MoleculeRecord {
  double distance = 0;      ///< the length of its path, pixels
  int collisions = 0;       ///< with other molecules
  int walls = 0;            ///< reflections at the walls
  double displacement = 0;  ///< from where it started, in a straight line
};

/// A run of `n_particles` at `temperature` and `seed`, started as the program starts it, for
/// `ticks` time steps: every molecule's record, by index from 1 (element 0 unused).
std::vector<MoleculeRecord> free_path_run(int n_particles, int temperature, std::uint64_t seed,
                                          int ticks);

/// The theory's mean free path for `n_particles` in the whole vessel, pixels.
double theory_free_path(int n_particles);

/// The table of the guides: for each particle count at `temperature` and the seeds 1..`seeds`,
/// molecule 1 followed for `ticks` (as a pupil follows one) and all molecules together, against
/// the theory.
void print_free_path(std::ostream& out, int temperature, int seeds, int ticks);

}  // namespace mixing
