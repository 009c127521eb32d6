#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "gas/model.h"
#include "gas/step_parts.h"
#include "gas_test_support.h"

namespace {

using gas::SimulationState;
using gas::TParticle;

// the pair search compares squares: exactly the squares whose root is at most the contact are in,
// also those just above the contact's own square whose root rounds down to it
TEST(TimeStep, TheSquaredContactTakesExactlyThePairsTheRootWould) {
  for (const double contact : {8.0, 2.0, 7.3, 1e-3, 0.1}) {
    const double limit = gas::step_parts::contact_squared(contact);
    EXPECT_LE(std::sqrt(limit), contact) << contact;
    EXPECT_GT(std::sqrt(std::nextafter(limit, INFINITY)), contact) << contact;
  }
  EXPECT_GT(gas::step_parts::contact_squared(8.0), 64.0);
}

// a pair whose squared distance is just above the contact's square, but whose distance rounds to
// the contact, collides, as with the root compared: 8 across and 2^-23 down, 64 + 2^-46 squared
TEST(TimeStep, APairWhoseDistanceRoundsToTheContactCollides) {
  SimulationState state = gas_test::make_state(2);
  state.partition_removed = true;
  state.time_step = 0;
  state.particles[1] = {100, 100, 5, 0};
  state.particles[2] = {108, 100 + std::ldexp(1.0, -23), -5, 0};
  ASSERT_GT(8.0 * 8.0 + std::ldexp(1.0, -46), 64.0);
  ASSERT_EQ(std::sqrt(8.0 * 8.0 + std::ldexp(1.0, -46)), 8.0);
  gas::ruch(state);
  EXPECT_LT(state.particles[1].vx, 0);
  EXPECT_GT(state.particles[2].vx, 0);
}

TEST(TimeStep, FreeFlightMovesByVelocityTimesStepAndKeepsTheLastPairTest) {
  SimulationState state = gas_test::make_state(2);
  state.particles[1] = {100, 100, 10, -20};
  state.particles[2] = {300, 200, 0, 0};

  gas::ruch(state);

  EXPECT_NEAR(state.particles[1].x, 100.3, 1e-12);
  EXPECT_NEAR(state.particles[1].y, 99.4, 1e-12);
  EXPECT_EQ(state.particles[1].vx, 10);
  EXPECT_EQ(state.particles[1].vy, -20);
  EXPECT_EQ(state.particles[2], (TParticle{300, 200, 0, 0}));
  EXPECT_EQ(state.dx, 300 - state.particles[1].x);
  EXPECT_EQ(state.dy, 200 - state.particles[1].y);
  EXPECT_EQ(state.dist, std::sqrt(state.dx * state.dx + state.dy * state.dy));
}

struct ContactCase {
  const char* name;
  double gap_after_flight;
  bool collides;
};

// names the case in test listings instead of a byte dump
void PrintTo(const ContactCase& c, std::ostream* out) { *out << c.name; }

class ContactThresholdTest : public ::testing::TestWithParam<ContactCase> {};

// particle 1 runs into particle 2 at rest; a collision hands over its velocity
TEST_P(ContactThresholdTest, CollidesOnlyWithinTwiceTheParticleSize) {
  const ContactCase& c = GetParam();
  SimulationState state = gas_test::make_state(2);
  state.partition_removed = true;
  const double x_after_flight = 100 + 10 * state.time_step;
  state.particles[1] = {100, 100, 10, 0};
  state.particles[2] = {x_after_flight + c.gap_after_flight, 100, 0, 0};

  gas::ruch(state);

  EXPECT_EQ(state.particles[1].vx, c.collides ? 0 : 10);
  EXPECT_EQ(state.particles[2].vx, c.collides ? 10 : 0);
}

INSTANTIATE_TEST_SUITE_P(TimeStep, ContactThresholdTest,
                         ::testing::Values(ContactCase{"exactly_8_apart", 8, true},
                                           ContactCase{"just_beyond_8", 8.000001, false}),
                         [](const ::testing::TestParamInfo<ContactCase>& info) {
                           return info.param.name;
                         });

TEST(TimeStep, GasesCollideThroughTheStandingPartitionButStayInTheirCompartments) {
  SimulationState state = gas_test::make_state(2);
  state.particles[1] = {233, 100, 0, 0};      // red, 2 inside its limit of 235
  state.particles[2] = {240.5, 100, -10, 0};  // yellow, 240.2 and 7.2 away after the flight

  gas::ruch(state);

  // u = 0.08: yellow backs off to 241 and stops; red takes -10 and moves to 232.2;
  // the wall stage then folds yellow from 241 back to 243
  const TParticle& red = state.particles[1];
  const TParticle& yellow = state.particles[2];
  EXPECT_NEAR(red.x, 232.2, 1e-9);
  EXPECT_EQ(red.vx, -10);
  EXPECT_NEAR(yellow.x, 243, 1e-9);
  EXPECT_EQ(yellow.vx, 0);
  EXPECT_TRUE(gas_test::in_region(state, 1));
  EXPECT_TRUE(gas_test::in_region(state, 2));
}

// pair (1, 2) is resolved first; it carries particle 2 into contact with 3, so
// (2, 3) collides only if it is tested on the table as (1, 2) left it
TEST(TimeStep, ThreeInARowResolvePairsInOrderOnTheUpdatedTable) {
  SimulationState state = gas_test::make_state(3);
  state.partition_removed = true;
  state.particles[1] = {100, 100, 50, 0};  // 101.5 after the flight
  state.particles[2] = {105, 100, 0, 0};
  state.particles[3] = {114, 100, 0, 0};

  gas::ruch(state);

  // (1, 2): u = 0.09, 1 backs off to 97 and stops, 2 moves 4.5 to 109.5 with 50;
  // (1, 3) is 17 apart; (2, 3): u = 0.07, 2 backs off to 106 and stops, 3 moves to 117.5
  const TParticle expected[] = {{97, 100, 0, 0}, {106, 100, 0, 0}, {117.5, 100, 50, 0}};
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(::testing::Message() << "particle " << k);
    EXPECT_NEAR(state.particles[k].x, expected[k - 1].x, 1e-9);
    EXPECT_EQ(state.particles[k].y, expected[k - 1].y);
    EXPECT_NEAR(state.particles[k].vx, expected[k - 1].vx, 1e-9);
    EXPECT_EQ(state.particles[k].vy, expected[k - 1].vy);
  }
}

struct WallStageCase {
  const char* name;
  bool partition_removed;
  TParticle yellow_after;
};

// names the case in test listings instead of a byte dump
void PrintTo(const WallStageCase& c, std::ostream* out) { *out << c.name; }

class WallStageChoiceTest : public ::testing::TestWithParam<WallStageCase> {};

TEST_P(WallStageChoiceTest, PartitionDecidesWhichRegionsApply) {
  const WallStageCase& c = GetParam();
  SimulationState state = gas_test::make_state(2);
  state.partition_removed = c.partition_removed;
  state.particles[1] = {100, 100, 0, 0};
  state.particles[2] = {475.5, 100, 0, 0};

  gas::ruch(state);

  EXPECT_EQ(state.particles[2], c.yellow_after);
}

INSTANTIATE_TEST_SUITE_P(
    TimeStep, WallStageChoiceTest,
    ::testing::Values(WallStageCase{"partition_standing", false, {475.5, 100, 0, 0}},
                      WallStageCase{"partition_removed", true, {474.5, 100, -0.0, 0}}),
    [](const ::testing::TestParamInfo<WallStageCase>& info) { return info.param.name; });

}  // namespace
