#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "drawing/colors.h"
#include "states.h"
#include "views/speed_view.h"

namespace {

// the bars are checked in rows and columns the temperature-4 curve never reaches

struct Velocity {
  const char* name;
  double vx, vy;
  int bin;  // 0: no bin
};

// names the case in test listings instead of a byte dump
void PrintTo(const Velocity& c, std::ostream* out) { *out << c.name; }

class SpeedBin : public testing::TestWithParam<Velocity> {};

// one particle of one fills its bin's bar to the top row, where only the frame is otherwise
TEST_P(SpeedBin, TakesTheNearestTenthHalvesToEvenUpTo225) {
  const Velocity& v = GetParam();
  gas::SimulationState state = views_test::vessel(1, 1, true);
  state.particles[1] = {10, 10, v.vx, v.vy};
  const drawing::Picture picture = views_test::draw_speeds(state);
  for (int bin = 1; bin <= 23; ++bin) {
    SCOPED_TRACE(testing::Message() << "bin " << bin);
    EXPECT_EQ(picture.pixel(6 * (bin - 1) + 2, 0),
              bin == v.bin ? drawing::clRed : drawing::clBlack);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Edges, SpeedBin,
    testing::Values(Velocity{"AtRest", 0, 0, 1}, Velocity{"Five", 3, 4, 1},
                    Velocity{"JustAboveFive", 5.000001, 0, 2}, Velocity{"Fifteen", 15, 0, 3},
                    Velocity{"TwentyFive", 0, -25, 3}, Velocity{"ThirtyFive", -35, 0, 5},
                    Velocity{"TopEdge", 225, 0, 23}, Velocity{"AboveTheTopEdge", 225.001, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct Bar {
  const char* name;
  int n_particles, count;
  int top;  // first row of the bar, before the cut at the picture's edge
};

// names the case in test listings instead of a byte dump
void PrintTo(const Bar& c, std::ostream* out) { *out << c.name; }

class BarTop : public testing::TestWithParam<Bar> {};

TEST_P(BarTop, IsTheRoundedShareOfFiveHundredRowsWithTheCountCappedAt21) {
  const Bar& bar = GetParam();
  gas::SimulationState state = views_test::vessel(bar.n_particles, bar.n_particles / 2, true);
  // `count` particles in the last bin, the others too fast for any
  for (int i = 1; i <= bar.n_particles; ++i) state.particles[i].vx = i <= bar.count ? 220 : 1000;
  const drawing::Picture picture = views_test::draw_speeds(state);
  for (int y = 0; y < 110; ++y) {
    SCOPED_TRACE(testing::Message() << "row " << y);
    const drawing::Color expected = y >= bar.top ? drawing::clRed
                                    : y == 0     ? drawing::clBlack
                                                 : views_test::kFace;
    EXPECT_EQ(picture.pixel(134, y), expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Counts, BarTop,
    testing::Values(Bar{"N76One", 76, 1, 103}, Bar{"N76Sixteen", 76, 16, 5},
                    Bar{"N76SeventeenReachesTheEdge", 76, 17, -2}, Bar{"N76TwentyOne", 76, 21, -28},
                    Bar{"N76CappedAt21", 76, 30, -28}, Bar{"N152One", 152, 1, 107},
                    Bar{"N152NineteenHalfToEven", 152, 19, 48}, Bar{"N152TwentyOne", 152, 21, 41},
                    Bar{"N152CappedAt21", 152, 40, 41}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpeedPicture, BarsStandInTheirColumnsOverTheFrameBesideTheBackground) {
  // full bars in the first and the last bin, the rest empty
  gas::SimulationState state = views_test::vessel(2, 1, true);
  state.particles[1].vx = 0;
  state.particles[2].vx = 220;
  const drawing::Picture picture = views_test::draw_speeds(state);
  ASSERT_EQ(picture.width(), 140);
  ASSERT_EQ(picture.height(), 110);
  const drawing::Color face = views_test::kFace;
  struct Run {
    int left, right, top, bottom;  // inclusive
    drawing::Color color;
    const char* what;
  };
  for (const Run& run : {Run{0, 4, 0, 100, drawing::clRed, "first bar over the frame"},
                         Run{5, 5, 1, 100, face, "gap after the first bar"},
                         Run{128, 128, 1, 108, face, "empty bin"},
                         Run{128, 128, 109, 109, drawing::clBlack, "frame under an empty bin"},
                         Run{131, 131, 1, 108, face, "gap before the last bar"},
                         Run{132, 136, 0, 109, drawing::clRed, "last bar"},
                         Run{137, 138, 1, 108, face, "background right of the bars"},
                         Run{137, 138, 0, 0, drawing::clBlack, "top frame"},
                         Run{137, 138, 109, 109, drawing::clBlack, "bottom frame"},
                         Run{139, 139, 0, 109, drawing::clBlack, "right frame"}}) {
    SCOPED_TRACE(run.what);
    for (int x = run.left; x <= run.right; ++x) {
      for (int y = run.top; y <= run.bottom; ++y) {
        ASSERT_EQ(picture.pixel(x, y), run.color) << x << "," << y;
      }
    }
  }
}

}  // namespace
