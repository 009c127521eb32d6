/*
 * Runs two gases from opposite halves and compares their crossings with the square root of their
 * mass ratio. graham_run drives one run through RunControl and records, tick by tick, how many
 * molecules of each gas stand in the other half, along with mean energies from the last third.
 * print_graham keeps the runs of all seeds for a pair and particle count and cuts each time window
 * from these same series, handing them to pooled_crossing_ratio both together and one by one.
 */
#include "graham.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <string>
#include <vector>

#include "gas/gases.h"
#include "gas/measurements.h"
#include "measuring/quartiles.h"
#include "program_run.h"
#include "run_control/run_control.h"
#include "text.h"

namespace mixing {

namespace {

constexpr int kTemperature = 4;
// the windows from Start over which the crossings are pooled, seconds
constexpr std::array<double, 6> kWindows{1, 2, 3, 5, 10, 20};

// mean kinetic energy a molecule of `gas`, each molecule's mass relative to the model's own
double kinetic_energy_of(const gas::SimulationState& state, gas::Gas which, double mass) {
  const gas::ParticleRange range = gas::particles_of(state, which);
  double sum = 0;
  // The range includes both ends, hence the + 1 in the mean below.
  for (int k = range.first; k <= range.last; ++k) {
    const gas::TParticle& p = state.particles[k];
    sum += 0.5 * mass * (p.vx * p.vx + p.vy * p.vy);
  }
  return sum / (range.last - range.first + 1);
}

}  // namespace

GrahamRun graham_run(int light, int heavy, int choice, std::uint32_t seed, int ticks) {
  // control works on this state, so it is declared first and read back after each tick.
  gas::SimulationState state;
  run::RunControl control(state, {.seed = seed,
                                  .temperature = kTemperature,
                                  .particle_choice = choice,
                                  .red = light,
                                  .yellow = heavy});
  control.Run(run::Command::kStart);
  const gas::Masses masses = gas::masses_of(light, heavy);
  GrahamRun result;
  // For 1818 ticks the threshold below is 1212, so ticks 1213 to 1818 give 606 samples; even a run
  // of one tick gives one.
  int energy_samples = 0;
  for (int tick = 1; tick <= ticks; ++tick) {
    control.AnimationTick();
    const gas::HalfCounts halves = gas::count_halves(state);
    // Red starts on the left and yellow on the right, so these are the molecules outside their own
    // half.
    result.light_across.push_back(halves.red_right);
    result.heavy_across.push_back(halves.yellow_left);
    // mixed: the last third of the run
    if (tick > 2 * ticks / 3) {
      result.light_energy += kinetic_energy_of(state, gas::Gas::kRed, masses.red);
      result.heavy_energy += kinetic_energy_of(state, gas::Gas::kYellow, masses.yellow);
      ++energy_samples;
    }
  }
  result.light_energy /= energy_samples;
  result.heavy_energy /= energy_samples;
  return result;
}

// Sums the counts before dividing: runs of 3 over 2 and 6 over 1 pool to 9 / 3 = 3, not to the
// mean of 1.5 and 6. A molecule that stays across counts again on each tick. Every series must
// hold at least `ticks` entries.
std::optional<double> pooled_crossing_ratio(const std::vector<GrahamRun>& runs, int ticks) {
  long light = 0, heavy = 0;
  for (const GrahamRun& one : runs) {
    for (int t = 0; t < ticks; ++t) {
      light += one.light_across[static_cast<std::size_t>(t)];
      heavy += one.heavy_across[static_cast<std::size_t>(t)];
    }
  }
  if (heavy == 0) return std::nullopt;
  return static_cast<double>(light) / static_cast<double>(heavy);
}

void print_graham(std::ostream& out, int seeds, int ticks) {
  out << "Graham's law at T = " << kTemperature << ", seeds 1.." << seeds << ", "
      << fixed(ticks_to_seconds(ticks), 1)
      << " s after Start, the lighter gas red (left).\n"
         "  crossings over the first W s: the molecules of each gas in the other half, summed\n"
         "  over the ticks up to W, light over heavy: pooled over the seeds, then the median\n"
         "  [quartiles] of the seeds' own ratios (a seed with no heavy crossing left out);\n"
         "  theory: sqrt(m_heavy / m_light).\n"
         "  energy: the mean kinetic energy a molecule in the last third of the run, light over\n"
         "  heavy, pooled over the seeds (equipartition gives 1).\n\n";
  for (const auto& [light, heavy] : {std::pair{1, 2}, std::pair{0, 3}}) {
    const double theory = std::sqrt(gas::molar_mass(heavy) / gas::molar_mass(light));
    // choice is both the index of the particle count and the value RunControl takes for it.
    for (std::size_t choice = 0; choice < std::size(gas::kParticleCounts); ++choice) {
      out << gas::kSpecies[static_cast<std::size_t>(light)].formula << " / "
          << gas::kSpecies[static_cast<std::size_t>(heavy)].formula << ", "
          << gas::kParticleCounts[choice] << " particles, theory " << fixed(theory, 3) << "\n";
      std::vector<GrahamRun> runs;
      for (int seed = 1; seed <= seeds; ++seed) {
        runs.push_back(graham_run(light, heavy, static_cast<int>(choice),
                                  static_cast<std::uint32_t>(seed), ticks));
      }
      for (const double window : kWindows) {
        // A window of 1 s is 1000 / 33, cut to 30 whole ticks; the minimum keeps the window within
        // the series of a shorter run.
        const int last = std::min(ticks, static_cast<int>(window * 1000 / run::kTickInterval));
        std::vector<double> ratios;
        for (const GrahamRun& one : runs) {
          // a seed with no heavy crossing has no ratio of its own
          if (const std::optional<double> ratio = pooled_crossing_ratio({one}, last)) {
            ratios.push_back(*ratio);
          }
        }
        // The pooled figure prints as 0.000 when no seed has a heavy crossing in the window.
        out << "  W = " << std::setw(4) << fixed(window, 0) << " s: pooled "
            << fixed(pooled_crossing_ratio(runs, last).value_or(0), 3) << ", seeds "
            << quartile_text(quartiles(ratios), 2) << " (" << ratios.size() << " seeds)\n";
      }
      // Each run's energies are means over the same number of samples, so plain sums weigh the
      // seeds equally.
      double light_energy = 0, heavy_energy = 0;
      for (const GrahamRun& one : runs) {
        light_energy += one.light_energy;
        heavy_energy += one.heavy_energy;
      }
      out << "  energy light / heavy: " << fixed(light_energy / heavy_energy, 3) << "\n\n";
    }
  }
}

}  // namespace mixing
