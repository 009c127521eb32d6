// The time step against a bare loop over all pairs with the same distance
// test: the pair search is the step's whole cost, so the two should be close.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "gas/model.h"

namespace {

constexpr int kStepsPerBatch = 100;
constexpr int kWarmUpSteps = 1000;

/// A mixed gas at temperature 4 after a warm-up; radion 0 gives 76 particles, 1 gives 152.
gas::SimulationState warmed_up_scene(int radion) {
  gas::SimulationState state;
  state.box_width = 480;
  state.box_height = 240;
  // a fixed seed, so every run measures the same scene
  gas::SeededRandom random(42);
  gas::poczatek(state, radion, 4, random);
  state.partition_removed = true;
  for (int step = 0; step < kWarmUpSteps; ++step) gas::ruch(state);
  return state;
}

std::int64_t pairs_per_step(const gas::SimulationState& state) {
  return std::int64_t{state.n_particles} * (state.n_particles - 1) / 2;
}

void BM_Ruch(benchmark::State& bench) {
  gas::SimulationState state = warmed_up_scene(static_cast<int>(bench.range(0)));
  for (auto _ : bench) {
    for (int step = 0; step < kStepsPerBatch; ++step) gas::ruch(state);
    benchmark::DoNotOptimize(state);
  }
  bench.SetItemsProcessed(bench.iterations() * kStepsPerBatch * pairs_per_step(state));
  bench.SetLabel(std::to_string(state.n_particles) + " particles, items are pair tests");
}

void BM_BarePairLoop(benchmark::State& bench) {
  gas::SimulationState state = warmed_up_scene(static_cast<int>(bench.range(0)));
  const auto& p = state.particles;
  const int n = state.n_particles;
  const double contact = 2 * state.particle_size;
  for (auto _ : bench) {
    for (int step = 0; step < kStepsPerBatch; ++step) {
      int touching = 0;
      for (int i = 1; i < n; ++i) {
        for (int j = i + 1; j <= n; ++j) {
          const double dx = p[j].x - p[i].x;
          const double dy = p[j].y - p[i].y;
          if (std::sqrt(dx * dx + dy * dy) <= contact) ++touching;
        }
      }
      benchmark::DoNotOptimize(touching);
      benchmark::ClobberMemory();
    }
  }
  bench.SetItemsProcessed(bench.iterations() * kStepsPerBatch * pairs_per_step(state));
  bench.SetLabel(std::to_string(n) + " particles, items are pair tests");
}

BENCHMARK(BM_Ruch)->Arg(0)->Arg(1);
BENCHMARK(BM_BarePairLoop)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
