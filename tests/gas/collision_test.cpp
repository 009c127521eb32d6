#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <random>
#include <string>

#include "gas/model.h"
#include "gas/step_parts.h"
#include "gas_test_support.h"

namespace {

using gas::SimulationState;
using gas::TParticle;

/// Two live particles at temperature 4 (speed_limit 480, contact distance 8).
SimulationState pair_state(const TParticle& first, const TParticle& second) {
  SimulationState state = gas_test::make_state(2);
  state.partition_removed = true;
  state.particles[1] = first;
  state.particles[2] = second;
  return state;
}

void expect_near(const TParticle& actual, const TParticle& expected) {
  constexpr double kTolerance = 1e-9;
  EXPECT_NEAR(actual.x, expected.x, kTolerance);
  EXPECT_NEAR(actual.y, expected.y, kTolerance);
  EXPECT_NEAR(actual.vx, expected.vx, kTolerance);
  EXPECT_NEAR(actual.vy, expected.vy, kTolerance);
}

struct WorkedCase {
  const char* name;
  TParticle i_before, j_before, i_after, j_after;
};

// names the case in test listings instead of a byte dump
void PrintTo(const WorkedCase& c, std::ostream* out) { *out << c.name; }

class WorkedCollisionTest : public ::testing::TestWithParam<WorkedCase> {};

TEST_P(WorkedCollisionTest, MatchesHandComputedOutcomeInEitherIndexOrder) {
  const WorkedCase& c = GetParam();
  SimulationState forward = pair_state(c.i_before, c.j_before);
  SimulationState swapped = forward;

  gas::zderzenia(forward, 1, 2);
  gas::zderzenia(swapped, 2, 1);

  expect_near(forward.particles[1], c.i_after);
  expect_near(forward.particles[2], c.j_after);
  EXPECT_EQ(swapped.particles[1], forward.particles[1]);
  EXPECT_EQ(swapped.particles[2], forward.particles[2]);
}

INSTANTIATE_TEST_SUITE_P(
    Collision, WorkedCollisionTest,
    ::testing::Values(
        WorkedCase{
            "head_on", {100, 100, 10, 0}, {106, 100, -10, 0}, {98, 100, -10, 0}, {108, 100, 10, 0}},
        WorkedCase{
            "oblique", {100, 100, 30, 0}, {103, 104, 0, 0}, {96, 98, 6, -12}, {107, 106, 24, 12}},
        WorkedCase{"exact_contact",
                   {100, 100, 10, 0},
                   {108, 100, -10, 0},
                   {100, 100, -10, 0},
                   {108, 100, 10, 0}},
        WorkedCase{"overlapping_and_separating",
                   {100, 100, -10, 0},
                   {106, 100, 10, 0},
                   {98, 100, 10, 0},
                   {108, 100, -10, 0}},
        WorkedCase{"just_out_of_contact",
                   {100, 100, 10, 0},
                   {108.000001, 100, -10, 0},
                   {100, 100, 10, 0},
                   {108.000001, 100, -10, 0}},
        // u = 1/600: back to 99 and 107, exchanged 600s capped to 480, then forward by 0.8
        WorkedCase{"capped_head_on_moves_forward_with_capped_speed",
                   {100, 100, 600, 0},
                   {106, 100, -600, 0},
                   {98.2, 100, -480, 0},
                   {107.8, 100, 480, 0}}),
    [](const ::testing::TestParamInfo<WorkedCase>& info) { return info.param.name; });

TEST(Collision, ObliqueCollisionKeepsTheSumOfSquaredSpeeds) {
  SimulationState state = pair_state({100, 100, 30, 0}, {103, 104, 0, 0});
  gas::zderzenia(state, 1, 2);
  const TParticle& i = state.particles[1];
  const TParticle& j = state.particles[2];
  EXPECT_NEAR(i.vx * i.vx + i.vy * i.vy + j.vx * j.vx + j.vy * j.vy, 900, 1e-9);
}

struct CapCase {
  const char* name;
  bool vertical;     // the exchanged component is vy instead of vx
  double exchanged;  // the component particle 1 receives from particle 2
  double expected;
};

// names the case in test listings instead of a byte dump
void PrintTo(const CapCase& c, std::ostream* out) { *out << c.name; }

class CapTest : public ::testing::TestWithParam<CapCase> {};

// particle 1 at rest receives particle 2's normal component whole
TEST_P(CapTest, CutsOnlyComponentsStrictlyBeyondLimitPlusTwenty) {
  const CapCase& c = GetParam();
  const double vx = c.vertical ? 0 : c.exchanged;
  const double vy = c.vertical ? c.exchanged : 0;
  SimulationState state = pair_state(
      {100, 100, 0, 0}, {c.vertical ? 100.0 : 106.0, c.vertical ? 106.0 : 100.0, vx, vy});

  gas::zderzenia(state, 1, 2);

  EXPECT_EQ(c.vertical ? state.particles[1].vy : state.particles[1].vx, c.expected);
  EXPECT_EQ(c.vertical ? state.particles[1].vx : state.particles[1].vy, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Collision, CapTest,
    ::testing::Values(CapCase{"exactly_limit_plus_twenty_kept", false, 500, 500},
                      CapCase{"negative_limit_plus_twenty_kept", false, -500, -500},
                      CapCase{"just_beyond_cut_to_limit", false, 500.5, 480},
                      CapCase{"negative_cut_keeps_sign", false, -600, -480},
                      CapCase{"vertical_component_cut", true, 600, 480},
                      CapCase{"below_limit_kept", true, -499.75, -499.75}),
    [](const ::testing::TestParamInfo<CapCase>& info) { return info.param.name; });

struct DegenerateCase {
  const char* name;
  TParticle i, j;
};

// names the case in test listings instead of a byte dump
void PrintTo(const DegenerateCase& c, std::ostream* out) { *out << c.name; }

class DegenerateCollisionTest : public ::testing::TestWithParam<DegenerateCase> {};

// the formulas break down here; the pair must be left as it was for this step
TEST_P(DegenerateCollisionTest, LeavesThePairUnchanged) {
  const DegenerateCase& c = GetParam();
  SimulationState state = pair_state(c.i, c.j);

  gas::zderzenia(state, 1, 2);

  EXPECT_EQ(state.particles[1], c.i);
  EXPECT_EQ(state.particles[2], c.j);
}

constexpr double kDenormMin = std::numeric_limits<double>::denorm_min();

INSTANTIATE_TEST_SUITE_P(
    Collision, DegenerateCollisionTest,
    ::testing::Values(
        DegenerateCase{"coincident_at_rest", {100, 100, 0, 0}, {100, 100, 0, 0}},
        DegenerateCase{"coincident_moving", {100, 100, 10, -3}, {100, 100, -7, 2}},
        DegenerateCase{"same_velocity", {100, 100, 10, 5}, {104, 103, 10, 5}},
        DegenerateCase{"both_at_rest_overlapping", {100, 100, 0, 0}, {105, 100, 0, 0}},
        DegenerateCase{"both_at_rest_in_exact_contact", {100, 100, 0, 0}, {108, 100, 0, 0}},
        DegenerateCase{"moving_only_across_the_line", {100, 100, 0, 5}, {106, 100, 0, -5}},
        // u = 4e160: the backed-off pair is so far apart that its distance overflows
        DegenerateCase{"back_off_distance_overflows", {100, 100, 1e-160, 1}, {104, 100, 0, 0}},
        // the approach rate is subnormal and u overflows to infinity
        DegenerateCase{"back_off_time_overflows", {100, 100, kDenormMin, 1}, {104, 100, 0, 0}}),
    [](const ::testing::TestParamInfo<DegenerateCase>& info) { return info.param.name; });

/// Draws pairs in contact that stress the arithmetic: coincident or nearly
/// coincident places, equal or almost equal velocities, tiny approach rates.
class HostilePairs {
 public:
  explicit HostilePairs(std::uint64_t seed) : engine_(seed) {}

  SimulationState next() {
    const double x = uniform(0, 475);
    const double y = uniform(0, 235);
    const TParticle i{x, y, velocity(), velocity()};
    TParticle j{x, y, i.vx, i.vy};
    switch (pick(4)) {
      case 0:  // coincident
        break;
      case 1:  // a hair apart
        j.x = std::nextafter(x, 1000.0);
        j.y += kDenormMin * pick(3);
        break;
      case 2:  // just inside the contact distance, on a random line
        j.x += 8 * std::cos(uniform(0, 7));
        j.y += 8 * std::sin(uniform(0, 7));
        break;
      default:  // anywhere in contact
        j.x += uniform(-5.6, 5.6);
        j.y += uniform(-5.6, 5.6);
    }
    switch (pick(4)) {
      case 0:  // identical velocities
        break;
      case 1:  // one component an ulp off: an astronomically large u
        j.vx = std::nextafter(j.vx, 1e9);
        break;
      case 2:  // a tiny component beside an ordinary one
        j.vx = kDenormMin * pick(5);
        j.vy = velocity();
        break;
      default:
        j.vx = velocity();
        j.vy = velocity();
    }
    return pair_state(i, j);
  }

 private:
  double uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(engine_);
  }
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
  double velocity() {
    switch (pick(4)) {
      case 0:
        return 0;
      case 1:
        return uniform(-1e-300, 1e-300);
      default:
        return uniform(-700, 700);
    }
  }

  std::mt19937_64 engine_;
};

TEST(Collision, HostileInputsStayFiniteAndIgnoreIndexOrder) {
  HostilePairs pairs(20240601);
  for (int n = 0; n < 100000; ++n) {
    SimulationState forward = pairs.next();
    SimulationState swapped = forward;
    const SimulationState before = forward;

    gas::zderzenia(forward, 1, 2);
    gas::zderzenia(swapped, 2, 1);

    const bool ok = gas_test::is_finite(forward, 1) && gas_test::is_finite(forward, 2) &&
                    forward.particles[1] == swapped.particles[1] &&
                    forward.particles[2] == swapped.particles[2];
    if (!ok) {
      ADD_FAILURE() << "draw " << n << ": " << ::testing::PrintToString(before.particles[1])
                    << " and " << ::testing::PrintToString(before.particles[2]) << " became "
                    << ::testing::PrintToString(forward.particles[1]) << " and "
                    << ::testing::PrintToString(forward.particles[2])
                    << " (swapped: " << ::testing::PrintToString(swapped.particles[1]) << " and "
                    << ::testing::PrintToString(swapped.particles[2]) << ")";
      return;
    }
  }
}

// below the cap the exchange is an elastic collision of equal masses; components
// within 170 keep every new component within 340, well below the cap
TEST(Collision, UncappedCollisionsKeepMomentumAndEnergy) {
  std::mt19937_64 engine(7);
  std::uniform_real_distribution<double> offset(-5.6, 5.6);
  std::uniform_real_distribution<double> speed(-170, 170);
  for (int n = 0; n < 2000; ++n) {
    SimulationState state =
        pair_state({200, 100, speed(engine), speed(engine)},
                   {200 + offset(engine), 100 + offset(engine), speed(engine), speed(engine)});
    const TParticle i = state.particles[1];
    const TParticle j = state.particles[2];

    gas::zderzenia(state, 1, 2);

    SCOPED_TRACE(::testing::Message() << "draw " << n);
    const TParticle& i2 = state.particles[1];
    const TParticle& j2 = state.particles[2];
    const double energy = i.vx * i.vx + i.vy * i.vy + j.vx * j.vx + j.vy * j.vy;
    EXPECT_NEAR(i2.vx + j2.vx, i.vx + j.vx, 1e-9);
    EXPECT_NEAR(i2.vy + j2.vy, i.vy + j.vy, 1e-9);
    EXPECT_NEAR(i2.vx * i2.vx + i2.vy * i2.vy + j2.vx * j2.vx + j2.vy * j2.vy, energy,
                1e-9 * energy);
  }
}

// unequal masses: elastic along the line of centres, worked by hand, in either index order
struct MassCase {
  const char* name;
  double mass_i, mass_j;
  TParticle i_before, j_before, i_after, j_after;
};

void PrintTo(const MassCase& c, std::ostream* out) { *out << c.name; }

class UnequalMasses : public ::testing::TestWithParam<MassCase> {};

TEST_P(UnequalMasses, CollideElasticallyAlongTheLineOfCentres) {
  const MassCase& c = GetParam();
  SimulationState forward = pair_state(c.i_before, c.j_before);
  EXPECT_TRUE(gas::step_parts::collide(forward, 1, 2, c.mass_i, c.mass_j));
  expect_near(forward.particles[1], c.i_after);
  expect_near(forward.particles[2], c.j_after);
  SimulationState swapped = pair_state(c.j_before, c.i_before);
  EXPECT_TRUE(gas::step_parts::collide(swapped, 2, 1, c.mass_i, c.mass_j));
  expect_near(swapped.particles[1], c.j_after);
  expect_near(swapped.particles[2], c.i_after);
}

INSTANTIATE_TEST_SUITE_P(ByHand, UnequalMasses,
                         ::testing::Values(
                             // a light one runs into a fourfold heavier one at rest and bounces
                             // back: momentum 10, energy 50 before and after
                             MassCase{"HeadOnIntoAHeavierOneAtRest",
                                      1,
                                      4,
                                      {100, 100, 10, 0},
                                      {108, 100, 0, 0},
                                      {100, 100, -6, 0},
                                      {108, 100, 4, 0}},
                             // across the line of centres (along y) the components stay: momentum
                             // (10, 4) and energy 140 before and after
                             MassCase{"Oblique",
                                      1,
                                      3,
                                      {100, 100, 4, 10},
                                      {100, 108, 2, -2},
                                      {100, 100, 4, -8},
                                      {100, 108, 2, 4}},
                             // equal masses as before: the normal components exchanged
                             MassCase{"EqualMassesExchange",
                                      2,
                                      2,
                                      {100, 100, 10, 0},
                                      {108, 100, 0, 0},
                                      {100, 100, 0, 0},
                                      {108, 100, 10, 0}}),
                         [](const ::testing::TestParamInfo<MassCase>& info) {
                           return std::string(info.param.name);
                         });

// below the cap, whatever the masses, momentum and kinetic energy are kept
TEST(Collision, UnequalMassesKeepMomentumAndEnergy) {
  std::mt19937_64 engine(11);
  std::uniform_real_distribution<double> offset(-5.6, 5.6);
  std::uniform_real_distribution<double> speed(-100, 100);
  std::uniform_real_distribution<double> mass(1, 10);
  for (int n = 0; n < 2000; ++n) {
    SimulationState state =
        pair_state({200, 100, speed(engine), speed(engine)},
                   {200 + offset(engine), 100 + offset(engine), speed(engine), speed(engine)});
    const double mi = mass(engine), mj = mass(engine);
    const TParticle i = state.particles[1];
    const TParticle j = state.particles[2];

    gas::step_parts::collide(state, 1, 2, mi, mj);

    SCOPED_TRACE(::testing::Message() << "draw " << n);
    const TParticle& i2 = state.particles[1];
    const TParticle& j2 = state.particles[2];
    const auto energy = [&](const TParticle& a, const TParticle& b) {
      return mi * (a.vx * a.vx + a.vy * a.vy) + mj * (b.vx * b.vx + b.vy * b.vy);
    };
    EXPECT_NEAR(mi * i2.vx + mj * j2.vx, mi * i.vx + mj * j.vx, 1e-9);
    EXPECT_NEAR(mi * i2.vy + mj * j2.vy, mi * i.vy + mj * j.vy, 1e-9);
    EXPECT_NEAR(energy(i2, j2), energy(i, j), 1e-9 * energy(i, j));
  }
}

}  // namespace
