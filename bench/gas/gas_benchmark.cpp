// The time step as the program takes it, an animation tick of the run control, against a bare
// loop over all pairs with the same distance test (the squared distance against the squared
// contact): the pair search is the step's whole cost, so the two should be close.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "gas/gases.h"
#include "gas/model.h"
#include "run_control/run_control.h"

namespace {

constexpr int kStepsPerBatch = 100;
constexpr int kWarmUpSteps = 1000;

/// A run of a fixed seed, so that every run measures the same scene, at temperature 4 with the
/// particle count's choice `choice` (0 for 76, 1 for 152) and the gases at the places `red` and
/// `yellow` of gas::kSpecies, started and mixed for a while.
struct WarmedUpRun {
  explicit WarmedUpRun(int choice, int red = 0, int yellow = 0)
      : control(state, {.seed = 42, .particle_choice = choice, .red = red, .yellow = yellow}) {
    control.Run(run::Command::kStart);
    for (int step = 0; step < kWarmUpSteps; ++step) control.AnimationTick();
  }
  gas::SimulationState state;
  run::RunControl control;
};

std::int64_t pairs_per_step(const gas::SimulationState& state) {
  return std::int64_t{state.n_particles} * (state.n_particles - 1) / 2;
}

// arguments: the particle count's choice, then 0 for helium in both halves or 1 for ammonia
// against hydrogen chloride, whose collisions of unequal masses take the longer way
void BM_ProgramStep(benchmark::State& bench) {
  const bool graham = bench.range(1) != 0;
  WarmedUpRun run(static_cast<int>(bench.range(0)), graham ? 1 : 0, graham ? 2 : 0);
  const gas::SimulationState& state = run.state;
  for (auto _ : bench) {
    for (int step = 0; step < kStepsPerBatch; ++step) run.control.AnimationTick();
    benchmark::DoNotOptimize(run.state);
  }
  bench.SetItemsProcessed(bench.iterations() * kStepsPerBatch * pairs_per_step(state));
  bench.SetLabel(std::to_string(state.n_particles) +
                 (graham ? " particles of NH3/HCl" : " particles") + ", items are pair tests");
}

void BM_BarePairLoop(benchmark::State& bench) {
  const WarmedUpRun run(static_cast<int>(bench.range(0)));
  const gas::SimulationState& state = run.state;
  const auto& p = state.particles;
  const int n = state.n_particles;
  const double contact = 2.0 * state.particle_size * (2.0 * state.particle_size);
  for (auto _ : bench) {
    for (int step = 0; step < kStepsPerBatch; ++step) {
      int touching = 0;
      for (int i = 1; i < n; ++i) {
        for (int j = i + 1; j <= n; ++j) {
          const double dx = p[j].x - p[i].x;
          const double dy = p[j].y - p[i].y;
          if (dx * dx + dy * dy <= contact) ++touching;
        }
      }
      benchmark::DoNotOptimize(touching);
      benchmark::ClobberMemory();
    }
  }
  bench.SetItemsProcessed(bench.iterations() * kStepsPerBatch * pairs_per_step(state));
  bench.SetLabel(std::to_string(n) + " particles, items are pair tests");
}

BENCHMARK(BM_ProgramStep)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1});
BENCHMARK(BM_BarePairLoop)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
