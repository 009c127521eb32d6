/*
 * Measures the mean free path by stepping the model and prints it beside the kinetic theory's
 * value. free_path_run advances a started state tick by tick: the Counter it hands to the step
 * tallies collisions and reflections, while the path is summed from the positions before and after
 * each step. print_free_path calls it for each particle count and seed and divides paths by
 * collisions, for molecule 1 and for all molecules.
 */
#include "free_path.h"

#include <cmath>
#include <iomanip>

#include "gas/observed_step.h"
#include "program_run.h"
#include "text.h"

namespace mixing {

namespace {

// counts every molecule's collisions and reflections
struct Counter final : gas::StepObserver {
  // Only a reference is kept, so the vector must outlive the counter.
  explicit Counter(std::vector<MoleculeRecord>& records) : records_(records) {}
  void collided(int i, int j) override {
    // One encounter counts for both partners, which matches the summed paths, where both
    // molecules' paths are included too.
    ++records_[static_cast<std::size_t>(i)].collisions;
    ++records_[static_cast<std::size_t>(j)].collisions;
  }
  void reflected(int k) override { ++records_[static_cast<std::size_t>(k)].walls; }
  std::vector<MoleculeRecord>& records_;
};

}  // namespace

std::vector<MoleculeRecord> free_path_run(int n_particles, int temperature, std::uint64_t seed,
                                          int ticks) {
  gas::SeededRandom random(seed);
  gas::SimulationState state = started_state(n_particles, temperature, random);
  // One element more than there are molecules, so the model's indices from 1 serve directly.
  std::vector<MoleculeRecord> records(static_cast<std::size_t>(n_particles) + 1);
  const auto start = state.particles;
  Counter counter(records);
  for (int tick = 0; tick < ticks; ++tick) {
    // Must be taken before the step, which moves the molecules in state itself.
    const auto before = state.particles;
    gas::ruch_observed(state, counter);
    for (int k = 1; k <= n_particles; ++k) {
      // A move of 3 across and 4 down in one tick adds 5.
      records[static_cast<std::size_t>(k)].distance +=
          std::hypot(state.particles[k].x - before[k].x, state.particles[k].y - before[k].y);
    }
  }
  for (int k = 1; k <= n_particles; ++k) {
    records[static_cast<std::size_t>(k)].displacement =
        std::hypot(state.particles[k].x - start[k].x, state.particles[k].y - start[k].y);
  }
  return records;
}

double theory_free_path(int n_particles) {
  // the whole vessel; two discs collide at twice the particle size, 4 pixels
  const double density = n_particles / (double{gas::kBoxWidth} * gas::kBoxHeight);
  const double contact = 8;
  // A disc sweeps a strip 2 x 8 = 16 pixels wide, and sqrt(2) allows for the other molecules
  // moving too. Twice the molecules give half the path.
  return 1 / (2 * std::sqrt(2.0) * density * contact);
}

void print_free_path(std::ostream& out, int temperature, int seeds, int ticks) {
  out << "The mean free path at T = " << temperature << ", " << fixed(ticks_to_seconds(ticks), 1)
      << " s after Start, seeds 1.." << seeds
      << ", pixels.\n"
         "  molecule 1: one molecule followed (path, collisions with molecules and walls,\n"
         "              path / collisions, straight-line distance from its start)\n"
         "  all:        every molecule together, total path / total collisions\n"
         "  theory:     1 / (2 sqrt(2) n d), n = molecules / ("
      << gas::kBoxWidth << " x " << gas::kBoxHeight << "), d = 8\n\n";
  for (const int n : gas::kParticleCounts) {
    out << "N = " << n << ", theory " << fixed(theory_free_path(n), 1) << "\n";
    out << std::right << std::setw(5) << "seed" << std::setw(8) << "path" << std::setw(7) << "coll"
        << std::setw(7) << "walls" << std::setw(8) << "free" << std::setw(8) << "moved"
        << std::setw(8) << "all"
        << "\n";
    // Carried over the seeds, so the closing line divides total path by total collisions instead
    // of averaging the rows' ratios.
    double all_distance = 0;
    long all_collisions = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
      const std::vector<MoleculeRecord> records = free_path_run(n, temperature, seed, ticks);
      const MoleculeRecord& one = records[1];
      double distance = 0;
      long collisions = 0;
      for (std::size_t k = 1; k < records.size(); ++k) {
        distance += records[k].distance;
        collisions += records[k].collisions;
      }
      all_distance += distance;
      all_collisions += collisions;
      // A dash replaces molecule 1's free path when it met no other molecule, as there is nothing
      // to divide by.
      out << std::setw(5) << seed << std::setw(8) << fixed(one.distance, 0) << std::setw(7)
          << one.collisions << std::setw(7) << one.walls << std::setw(8)
          << (one.collisions ? fixed(one.distance / one.collisions, 1) : std::string("-"))
          << std::setw(8) << fixed(one.displacement, 0) << std::setw(8)
          << fixed(distance / static_cast<double>(collisions), 1) << "\n";
    }
    out << "all seeds: " << fixed(all_distance / static_cast<double>(all_collisions), 1)
        << " against the theory's " << fixed(theory_free_path(n), 1) << "\n\n";
  }
}

}  // namespace mixing
