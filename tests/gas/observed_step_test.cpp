/*
 * Checks that ruch_observed moves a state exactly as ruch does and reports its events on the way.
 * Events records the calls in order; one test runs a plain and a watched state side by side, the
 * others place two particles and compare the recorded events with the geometry.
 */
#include "gas/observed_step.h"

#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "gas/random_source.h"
#include "gas_test_support.h"

namespace {

// every event, in order
struct Events : gas::StepObserver {
  void collided(int i, int j) override { pairs.emplace_back(i, j); }
  void reflected(int k) override { walls.push_back(k); }
  std::vector<std::pair<int, int>> pairs;
  std::vector<int> walls;
};

struct RunCase {
  std::uint64_t seed;
  int choice;
  bool partition_removed;
};

class Watched : public testing::TestWithParam<RunCase> {};

// watching a run changes no bit of it, and it sees collisions and walls all the way
TEST_P(Watched, IsTheSameRunBitForBit) {
  gas::SimulationState plain, watched;
  for (gas::SimulationState* state : {&plain, &watched}) {
    state->box_width = 480;
    state->box_height = 240;
    // A new generator with the same seed for each state gives both the same start; a shared one
    // would hand the second state later draws.
    gas::SeededRandom random(GetParam().seed);
    gas::poczatek(*state, GetParam().choice, 4, random);
    state->partition_removed = GetParam().partition_removed;
  }
  Events events;
  for (int step = 0; step < 1500; ++step) {
    gas::ruch(plain);
    gas::ruch_observed(watched, events);
    ASSERT_EQ(gas_test::state_hash(plain), gas_test::state_hash(watched)) << "step " << step;
  }
  // Equal hashes alone would also pass if the observer were never called.
  EXPECT_GT(events.pairs.size(), 100u);
  EXPECT_GT(events.walls.size(), 100u);
}

INSTANTIATE_TEST_SUITE_P(Runs, Watched,
                         testing::Values(RunCase{1, 0, true}, RunCase{2024, 1, true},
                                         RunCase{7, 0, false}, RunCase{99, 1, false}));

TEST(Watched, AHeadOnPairCollidesOnceAndAWallIsMet) {
  gas::SimulationState state = gas_test::make_state(2);
  state.partition_removed = true;
  // two discs closing on each other
  state.particles[1] = {100, 100, 50, 0};
  state.particles[2] = {107, 100, -50, 0};
  // A flight of 0.03 brings them to 101.5 and 105.5, which is 4 apart and within the contact
  // distance of 8.
  Events events;
  gas::ruch_observed(state, events);
  EXPECT_EQ(events.pairs, (std::vector<std::pair<int, int>>{{1, 2}}));
  EXPECT_TRUE(events.walls.empty());
  EXPECT_LT(state.particles[1].vx, 0);

  // into the corner: both components reverse, two reflections
  state.particles[1] = {474, 234, 100, 100};
  state.particles[2] = {10, 10, 0, 0};
  // Emptied so that only the next step counts. Its flight takes particle 1 to (477, 237), past the
  // limits 475 and 235, so it is reported once for each coordinate.
  events = {};
  gas::ruch_observed(state, events);
  EXPECT_TRUE(events.pairs.empty());
  EXPECT_EQ(events.walls, (std::vector<int>{1, 1}));
}

TEST(Watched, APairTheFormulasCannotHandleIsNoCollision) {
  gas::SimulationState state = gas_test::make_state(2);
  state.partition_removed = true;
  // coincident: no line of centres, nothing changes
  state.particles[1] = {100, 100, 10, 0};
  // The equal velocity keeps both on one point after the flight, at distance 0.
  state.particles[2] = {100, 100, 10, 0};
  Events events;
  gas::ruch_observed(state, events);
  EXPECT_TRUE(events.pairs.empty());
}

}  // namespace
