#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "drawing/colors.h"
#include "states.h"
#include "views/box_view.h"

namespace {

struct LeftHalf {
  const char* name;
  int red, yellow;  // particles of each gas placed in the left half
  std::optional<int> gauge1;
};

// names the case in test listings instead of a byte dump
void PrintTo(const LeftHalf& c, std::ostream* out) { *out << c.name; }

class GaugeShare : public testing::TestWithParam<LeftHalf> {};

TEST_P(GaugeShare, IsTheRedShareOfTheLeftHalfRoundedHalvesToEven) {
  const LeftHalf& left = GetParam();
  gas::SimulationState state = views_test::vessel(76, 38, true);
  for (int k = 0; k < left.red; ++k) state.particles[1 + k] = {10.0 + 5 * k, 20, 0, 0};
  for (int k = 0; k < left.yellow; ++k) state.particles[39 + k] = {10.0 + 5 * k, 60, 0, 0};
  const views_test::DrawnBox drawn = views_test::draw_box(state);
  if (left.gauge1) {
    EXPECT_EQ(drawn.gauges, (views::MixingGauges{*left.gauge1, 100 - *left.gauge1}));
  } else {
    EXPECT_EQ(drawn.gauges, std::nullopt);
  }
  // the frame is drawn as usual whatever the share
  EXPECT_EQ(drawn.picture.pixel(471, 231), drawing::clYellow);
}

INSTANTIATE_TEST_SUITE_P(Counts, GaugeShare,
                         testing::Values(LeftHalf{"Even", 19, 19, 50},
                                         LeftHalf{"OneInEight", 1, 7, 12},
                                         LeftHalf{"ThreeInEight", 3, 5, 38},
                                         LeftHalf{"NoRed", 0, 5, 0},
                                         LeftHalf{"PartitionStanding", 38, 0, 100},
                                         LeftHalf{"EmptyLeftHalf", 0, 0, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Position {
  const char* name;
  double x;
  bool counted;
};

// names the case in test listings instead of a byte dump
void PrintTo(const Position& c, std::ostream* out) { *out << c.name; }

class LeftHalfRule : public testing::TestWithParam<Position> {};

// a yellow particle well inside the left half makes the gauge read 50 when the red one counts
TEST_P(LeftHalfRule, ComparesTheRealLeftEdgeWithTheMiddle) {
  gas::SimulationState state = views_test::vessel(2, 1, true);
  state.particles[1] = {GetParam().x, 100, 0, 0};
  state.particles[2] = {100, 100, 0, 0};
  EXPECT_EQ(views_test::draw_box(state).gauges->gauge1, GetParam().counted ? 50 : 0);
}

INSTANTIATE_TEST_SUITE_P(Edges, LeftHalfRule,
                         testing::Values(Position{"AtTheMiddle", 240.0, true},
                                         Position{"JustRightOfTheMiddle", 240.000001, false},
                                         Position{"RoundsDownToTheMiddle", 240.4, false},
                                         Position{"RoundsUpToTheMiddle", 239.6, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
