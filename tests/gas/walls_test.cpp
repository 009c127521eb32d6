/*
 * Checks the wall stage on its own, zderzenia_box for the open vessel and zderzenia_box2 for the
 * two compartments. Each test starts from two_gas_state, sets one coordinate of one particle and
 * calls run_wall_stage with no flight before it, so the stage sees exactly the value set. A table
 * pins exact results near and beyond the limits; a sweep over extreme coordinates asks only for a
 * place inside the region and a reversed velocity.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "gas/model.h"
#include "gas_test_support.h"

namespace {

using gas::SimulationState;
using gas::TParticle;

constexpr int kRed = 1;
constexpr int kYellow = 2;

/// Particles 1 (red) and 2 (yellow) well inside their compartments, moving.
SimulationState two_gas_state(bool partition_removed) {
  SimulationState state = gas_test::make_state(2);
  state.partition_removed = partition_removed;
  // All velocity components are nonzero, so a reversal shows on either axis.
  state.particles[kRed] = {100, 100, 5, -7};
  state.particles[kYellow] = {300, 120, -3, 2};
  return state;
}

void run_wall_stage(SimulationState& state) {
  if (state.partition_removed) {
    gas::zderzenia_box(state);
  } else {
    gas::zderzenia_box2(state);
  }
}

struct FoldCase {
  const char* name;
  bool partition_removed;
  int particle;
  bool vertical;  // folds y with vy instead of x with vx
  double p_in, v_in, p_out, v_out;
};

// names the case in test listings instead of a byte dump
void PrintTo(const FoldCase& c, std::ostream* out) { *out << c.name; }

class FoldTest : public ::testing::TestWithParam<FoldCase> {};

TEST_P(FoldTest, FoldsOneCoordinateAndLeavesEverythingElse) {
  const FoldCase& c = GetParam();
  SimulationState state = two_gas_state(c.partition_removed);
  TParticle& moved = state.particles[c.particle];
  (c.vertical ? moved.y : moved.x) = c.p_in;
  (c.vertical ? moved.vy : moved.vx) = c.v_in;
  // Copied once the inputs are set, so the coordinate and velocity of the other axis are compared
  // too and must come through unchanged.
  TParticle expected = moved;
  (c.vertical ? expected.y : expected.x) = c.p_out;
  (c.vertical ? expected.vy : expected.vx) = c.v_out;
  const SimulationState before = state;

  run_wall_stage(state);

  EXPECT_EQ(state.particles[c.particle], expected);
  const int other = c.particle == kRed ? kYellow : kRed;
  // The other particle lies inside its limits in both layouts, so the stage has no reason to touch
  // it.
  EXPECT_EQ(state.particles[other], before.particles[other]);
  EXPECT_EQ(state.box_width, 480);
  EXPECT_EQ(state.box_height, 240);
}

// The limits in x are 0 and 475 for the vessel, 235 on red's right, and 242 and 476 for yellow; in
// y they are 0 and 235. Just past a limit the point is mirrored: 2 * 475 - 476 = 474. On a limit
// it stays and only the velocity turns. Far out, the remainder by the length is measured from the
// wall that was crossed: 1000 = 2 * 475 + 50 gives 475 - 50 = 425, and -500 gives 25. The velocity
// is negated even where it already points inward.
INSTANTIATE_TEST_SUITE_P(
    Walls, FoldTest,
    ::testing::Values(
        FoldCase{"vessel_x476_mirrored", true, kRed, false, 476, 5, 474, -5},
        FoldCase{"vessel_x475_on_limit", true, kRed, false, 475, 5, 475, -5},
        FoldCase{"vessel_x474_9_inside", true, kRed, false, 474.9, 5, 474.9, 5},
        FoldCase{"vessel_x_minus3_mirrored", true, kRed, false, -3, -5, 3, 5},
        FoldCase{"vessel_x0_on_limit", true, kRed, false, 0, -5, 0, 5},
        FoldCase{"vessel_x1000_by_remainder", true, kRed, false, 1000, 5, 425, -5},
        FoldCase{"vessel_x_minus500_by_remainder", true, kRed, false, -500, -5, 25, 5},
        FoldCase{"vessel_y236_mirrored", true, kRed, true, 236, 5, 234, -5},
        FoldCase{"vessel_y_minus_half_mirrored", true, kRed, true, -0.5, -5, 0.5, 5},
        FoldCase{"vessel_outside_pointing_inward", true, kRed, false, 476, -5, 474, 5},
        FoldCase{"vessel_on_limit_at_rest", true, kRed, false, 475, 0, 475, 0},
        FoldCase{"vessel_yellow_x475_5_mirrored", true, kYellow, false, 475.5, 5, 474.5, -5},
        FoldCase{"red_x240_mirrored", false, kRed, false, 240, 5, 230, -5},
        FoldCase{"red_x236_mirrored", false, kRed, false, 236, 5, 234, -5},
        FoldCase{"red_y236_mirrored", false, kRed, true, 236, 5, 234, -5},
        FoldCase{"red_y_minus_half_mirrored", false, kRed, true, -0.5, -5, 0.5, 5},
        FoldCase{"yellow_x240_mirrored", false, kYellow, false, 240, -5, 244, 5},
        FoldCase{"yellow_x242_on_limit", false, kYellow, false, 242, -5, 242, 5},
        FoldCase{"yellow_x476_on_limit", false, kYellow, false, 476, 5, 476, -5},
        FoldCase{"yellow_x477_mirrored", false, kYellow, false, 477, 5, 475, -5},
        FoldCase{"yellow_x200_mirrored", false, kYellow, false, 200, -5, 284, 5},
        FoldCase{"yellow_x243_inside", false, kYellow, false, 243, -5, 243, -5},
        FoldCase{"yellow_x475_5_inside", false, kYellow, false, 475.5, 5, 475.5, 5},
        FoldCase{"yellow_y236_mirrored", false, kYellow, true, 236, 5, 234, -5}),
    [](const ::testing::TestParamInfo<FoldCase>& info) { return info.param.name; });

// far-out coordinates come from huge collision back-offs; a remainder formed
// as p - trunc(p / L) * L loses every digit there and leaves p outside
TEST(Walls, FarOutCoordinatesLandInRangeWithOneReversal) {
  constexpr double kMax = std::numeric_limits<double>::max();
  constexpr double kTiny = std::numeric_limits<double>::denorm_min();
  // Each value lies outside the limits in both layouts, for both particles and on both axes, so
  // every pass must reverse the velocity. The last is the next double above 476, the highest limit
  // in use.
  const double far_out[] = {1.0806501282185329e18,
                            -1.8135353043244823e22,
                            -2.8971713663588368e23,
                            1e17 + 3,
                            -9.1e150,
                            1e300,
                            kMax,
                            -kMax,
                            -kTiny,
                            2 * 475.0,
                            -2 * 475.0,
                            std::nextafter(476.0, 500.0)};
  for (const bool partition_removed : {true, false}) {
    for (const int particle : {kRed, kYellow}) {
      for (const bool vertical : {false, true}) {
        for (const double p : far_out) {
          SCOPED_TRACE(::testing::Message()
                       << "partition_removed " << partition_removed << ", particle " << particle
                       << ", vertical " << vertical << ", p " << p);
          SimulationState state = two_gas_state(partition_removed);
          TParticle& moved = state.particles[particle];
          (vertical ? moved.y : moved.x) = p;
          // moved refers into state, so the old velocity has to be saved before the stage
          // overwrites it.
          const double v_before = vertical ? moved.vy : moved.vx;

          run_wall_stage(state);

          EXPECT_TRUE(gas_test::in_region(state, particle));
          // The sign turns once however many lengths away p lies: 950 is two lengths of 475 and
          // still ends reversed.
          EXPECT_EQ(vertical ? moved.vy : moved.vx, -v_before);
        }
      }
    }
  }
}

}  // namespace
