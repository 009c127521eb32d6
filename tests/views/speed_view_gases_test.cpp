// The speed picture of two gases of unequal masses: each bar the red gas's part under the yellow
// gas's, each gas's own curve under the curve of both, which is half of each gas's curve.
#include <gtest/gtest.h>

#include <cmath>

#include "drawing/colors.h"
#include "states.h"
#include "views/speed_curve.h"
#include "views/speed_view.h"

namespace {

// ammonia red, hydrogen chloride yellow
const gas::Masses kMasses = gas::masses_of(1, 2);

drawing::Picture draw(const gas::SimulationState& state, const gas::Masses& masses) {
  drawing::Picture picture(views::kSpeedWidth, views::kSpeedHeight);
  views::SpeedView().draw(state, views_test::kFace, picture, masses);
  return picture;
}

// 2 red and 3 yellow particles of 10 in bin 20 (speed 190), beyond every curve: a bar of 500 x
// 5 / 10 = 250 rows, cut at the top, whose lowest 100 rows are red and the rest yellow
TEST(SpeedViewGases, EachBarIsTheRedGasUnderTheYellowGas) {
  gas::SimulationState state = views_test::vessel(10, 5, true);
  for (const int k : {1, 2, 6, 7, 8}) state.particles[k] = {10, 10, 190, 0};
  const drawing::Picture picture = draw(state, kMasses);
  const int x = 6 * 19 + 2;
  EXPECT_EQ(picture.pixel(x, 109), drawing::clRed);
  EXPECT_EQ(picture.pixel(x, 11), drawing::clRed);  // 110 - 500 x 2 / 10 = 10: rows 10..109
  EXPECT_EQ(picture.pixel(x, 9), drawing::clYellow);
  EXPECT_EQ(picture.pixel(x, 1), drawing::clYellow);
  // with equal masses, the same bar in red alone, as always
  const drawing::Picture helium = draw(state, {});
  EXPECT_EQ(helium.pixel(x, 9), drawing::clRed);
  EXPECT_EQ(helium, views_test::draw_speeds(state));
}

// the curve of both is half the sum of each gas's curve at the temperature over its mass, and
// each gas's own half curve is drawn in its darker colour
TEST(SpeedViewGases, TheCurveOfBothAndEachGasOwn) {
  const double t = 4;
  for (const double column : {10.0, 37.0, 90.0}) {
    EXPECT_DOUBLE_EQ(views::curve_height(column, t, kMasses),
                     (views::speed_curve_height(column, t / kMasses.red) +
                      views::speed_curve_height(column, t / kMasses.yellow)) /
                         2);
    EXPECT_EQ(views::curve_height(column, t), views::speed_curve_height(column, t));
  }
  // heavier gases are slower: the curve of both peaks below helium's
  EXPECT_LT(views::curve_peak_speed(t, kMasses), views::curve_peak_speed(t));
  gas::SimulationState state = views_test::vessel(2, 1, true);
  const drawing::Picture picture = draw(state, kMasses);
  int red = 0, yellow = 0;
  for (int y = 0; y < views::kSpeedHeight; ++y) {
    for (int x = 0; x < views::kSpeedWidth; ++x) {
      red += picture.pixel(x, y) == views::kRedCurve;
      yellow += picture.pixel(x, y) == views::kYellowCurve;
    }
  }
  EXPECT_GT(red, 20);
  EXPECT_GT(yellow, 20);
  // the heavier gas's curve peaks at a lower speed, higher up: its top row is above the red's
  const auto top = [&](drawing::Color colour) {
    for (int y = 0; y < views::kSpeedHeight; ++y) {
      for (int x = 1; x < views::kSpeedWidth - 1; ++x) {
        if (picture.pixel(x, y) == colour) return y;
      }
    }
    return views::kSpeedHeight;
  };
  EXPECT_LT(top(views::kYellowCurve), top(views::kRedCurve));
}

}  // namespace
