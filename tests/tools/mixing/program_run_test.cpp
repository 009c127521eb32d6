/*
 * Checks the state a run starts from and the helpers that measure it. The started state must have
 * the requested settings, the partition already out, the two gases on their own sides and
 * velocities fixed by the random seed. The clock conversions and the kinetic energy are compared
 * with values worked out by hand.
 */
#include "program_run.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "gas/random_source.h"

namespace {

struct Setting {
  const char* name;
  int n_particles;
  int temperature;
  int speed_limit;
};

void PrintTo(const Setting& c, std::ostream* out) { *out << c.name; }

class StartedState : public testing::TestWithParam<Setting> {};

TEST_P(StartedState, IsTheRebuiltStateWithThePartitionRemoved) {
  const Setting& c = GetParam();
  gas::SeededRandom random(11);
  const gas::SimulationState state = mixing::started_state(c.n_particles, c.temperature, random);
  EXPECT_EQ(state.n_particles, c.n_particles);
  EXPECT_EQ(state.n_half, c.n_particles / 2);
  EXPECT_EQ(state.temperature, c.temperature);
  EXPECT_EQ(state.speed_limit, c.speed_limit);
  EXPECT_EQ(state.box_width, 480);
  EXPECT_EQ(state.box_height, 240);
  EXPECT_TRUE(state.partition_removed);
  // the red gas starts on the left, the yellow gas on the right
  for (int k = 1; k <= state.n_particles; ++k) {
    // Particles count from 1, so indices 1 to n_half must lie left of the middle at 240 and the
    // others at or right of it.
    EXPECT_EQ(state.particles[k].x < 240, k <= state.n_half) << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, StartedState,
                         testing::Values(Setting{"N_T2", 76, 2, 339}, Setting{"N_T4", 76, 4, 480},
                                         Setting{"TwoN_T8", 152, 8, 679}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StartedState, TheSameSeedGivesTheSameState) {
  gas::SeededRandom a(5);
  gas::SeededRandom b(5);
  gas::SeededRandom c(6);
  const gas::SimulationState first = mixing::started_state(76, 4, a);
  const gas::SimulationState again = mixing::started_state(76, 4, b);
  const gas::SimulationState other = mixing::started_state(76, 4, c);
  // Index 76 is the last particle of the state.
  EXPECT_EQ(first.particles[76].vx, again.particles[76].vx);
  EXPECT_NE(first.particles[76].vx, other.particles[76].vx);
}

TEST(ProgramClock, TicksOf33MillisecondsAndStepsOf003) {
  EXPECT_DOUBLE_EQ(mixing::ticks_to_seconds(30), 0.99);
  EXPECT_DOUBLE_EQ(mixing::ticks_to_seconds(1000), 33);
  EXPECT_DOUBLE_EQ(mixing::ticks_to_model_time(100, 0.03), 3);
}

TEST(KineticEnergy, SumsHalfTheSquaredSpeedsOfTheLiveParticles) {
  gas::SimulationState state;
  state.n_particles = 2;
  state.particles[1] = {0, 0, 3, 4};
  state.particles[2] = {0, 0, -6, 8};
  state.particles[3] = {0, 0, 100, 100};  // beyond n_particles, not live
  // (9 + 16) / 2 = 12.5 and (36 + 64) / 2 = 50; counting the third entry would add 10000.
  EXPECT_DOUBLE_EQ(mixing::kinetic_energy(state), 12.5 + 50);
}

}  // namespace
