#include <gtest/gtest.h>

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

// pins the model's exact behaviour across refactorings: any change to the order of draws,
// pairs or arithmetic shows up here. The model's arithmetic gives the same bits with every
// C library and compiler, so this hash, taken on x86-64 with glibc, holds on every target;
// recompute it only for a deliberate change of behaviour.
TEST(SimulationRun, FixedSceneReproducesItsRecordedState) {
  gas::SeededRandom random(2024);
  SimulationState state = gas_test::make_state(0);
  gas::poczatek(state, 1, 6, random);
  for (int step = 0; step < 500; ++step) gas::ruch(state);
  state.partition_removed = true;
  for (int step = 0; step < 1500; ++step) gas::ruch(state);

  EXPECT_EQ(gas_test::state_hash(state), 0xc05ec54c0f232d37ull);
}

}  // namespace
