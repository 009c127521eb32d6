#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "gas/model.h"
#include "gas_test_support.h"

namespace {

using gas::SimulationState;

/// Runs `steps` steps and reports the first step after which a value is not
/// finite or a particle stands outside its region; 0 when every step was sound.
int first_unsound_step(SimulationState& state, int steps) {
  for (int step = 1; step <= steps; ++step) {
    gas::ruch(state);
    for (int k = 1; k <= state.n_particles; ++k) {
      if (!gas_test::is_finite(state, k) || !gas_test::in_region(state, k)) return step;
    }
  }
  return 0;
}

struct RunPlan {
  int radion_item_index;
  int seeds_per_temperature;
  int steps_per_phase;
};

// both gases first move in their compartments, then mix, as a run with Start
// does; every temperature and both particle counts, 952,000 steps in all
TEST(SimulationRun, EveryStepEndsFiniteWithEachParticleInItsRegion) {
  std::uint64_t seed = 1;
  for (const RunPlan plan : {RunPlan{0, 10, 5000}, RunPlan{1, 6, 3000}}) {
    for (int temperature = 2; temperature <= 8; ++temperature) {
      for (int run = 0; run < plan.seeds_per_temperature; ++run) {
        SCOPED_TRACE(::testing::Message()
                     << "seed " << seed << ", radion " << plan.radion_item_index << ", temperature "
                     << temperature);
        gas::SeededRandom random(seed++);
        SimulationState state = gas_test::make_state(0);
        gas::poczatek(state, plan.radion_item_index, temperature, random);
        ASSERT_EQ(first_unsound_step(state, plan.steps_per_phase), 0) << "partition standing";
        state.partition_removed = true;
        ASSERT_EQ(first_unsound_step(state, plan.steps_per_phase), 0) << "partition removed";
      }
    }
  }
}

/// FNV-1a over the bit patterns of everything a step writes.
std::uint64_t state_hash(const SimulationState& state) {
  std::uint64_t hash = 14695981039346656037ull;
  const auto mix = [&hash](double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (int byte = 0; byte < 8; ++byte) {
      hash ^= (bits >> (8 * byte)) & 0xffu;
      hash *= 1099511628211ull;
    }
  };
  for (int k = 1; k <= state.n_particles; ++k) {
    const gas::TParticle& p = state.particles[k];
    for (const double value : {p.x, p.y, p.vx, p.vy}) mix(value);
  }
  for (const double value : {state.dx, state.dy, state.dist}) mix(value);
  return hash;
}

// pins the model's exact behaviour across refactorings: the hash was taken once
// from this code on x86-64 with glibc's libm; any change to the order of draws,
// pairs or arithmetic shows up here. Recompute it only for a deliberate change
// of behaviour, or for a new platform after the other tests pass there.
TEST(SimulationRun, FixedSceneReproducesItsRecordedState) {
  gas::SeededRandom random(2024);
  SimulationState state = gas_test::make_state(0);
  gas::poczatek(state, 1, 6, random);
  for (int step = 0; step < 500; ++step) gas::ruch(state);
  state.partition_removed = true;
  for (int step = 0; step < 1500; ++step) gas::ruch(state);

  EXPECT_EQ(state_hash(state), 0x6bed5ade9f54a5e1ull);
}

}  // namespace
