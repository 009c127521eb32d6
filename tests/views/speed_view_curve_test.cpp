#include <algorithm>
#include <ostream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "drawing/colors.h"
#include "states.h"
#include "views/speed_view.h"

namespace {

// one particle, at rest (a full first bar) or too fast for any bin (no bars)
gas::SimulationState one_particle(double temperature, double speed) {
  gas::SimulationState state = views_test::vessel(1, 1, true);
  state.temperature = temperature;
  state.particles[1].vx = speed;
  return state;
}

drawing::Picture curve_picture(double temperature, double speed) {
  return views_test::draw_speeds(one_particle(temperature, speed));
}

struct Peak {
  const char* name;
  double temperature;
  int column, row;
};

// names the case in test listings instead of a byte dump
void PrintTo(const Peak& c, std::ostream* out) { *out << c.name; }

class CurvePeak : public testing::TestWithParam<Peak> {};

TEST_P(CurvePeak, IsDrawnAtTheHighestRowInsideTheFrame) {
  const Peak& peak = GetParam();
  const drawing::Picture picture = curve_picture(peak.temperature, 1000);
  int highest = 110;
  for (int x = 1; x <= 138; ++x) {
    for (int y = 1; y <= 108; ++y) {
      if (picture.pixel(x, y) == drawing::clBlack) highest = std::min(highest, y);
    }
  }
  EXPECT_EQ(highest, peak.row);
  EXPECT_EQ(picture.pixel(peak.column, peak.row), drawing::clBlack);
  // the speed a reader is told for the peak: its column on the bars' axis
  EXPECT_DOUBLE_EQ(views::curve_peak_speed(peak.temperature), peak.column * 10.0 / 6.0);
}

INSTANTIATE_TEST_SUITE_P(Temperatures, CurvePeak,
                         testing::Values(Peak{"T2", 2, 26, 22}, Peak{"T3", 3, 32, 38},
                                         Peak{"T4", 4, 37, 48}, Peak{"T5", 5, 42, 54},
                                         Peak{"T6", 6, 46, 59}, Peak{"T7", 7, 49, 63},
                                         Peak{"T8", 8, 53, 66}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Entry {
  const char* name;
  double temperature;
  int column;
};

// names the case in test listings instead of a byte dump
void PrintTo(const Entry& c, std::ostream* out) { *out << c.name; }

class CurveEntry : public testing::TestWithParam<Entry> {};

// the first bar covers the frame's bottom row, so the curve shows where it reaches row 109
TEST_P(CurveEntry, RunsBelowThePictureUntilItsHeightRoundsToOne) {
  const drawing::Picture picture = curve_picture(GetParam().temperature, 0);
  int first = 0;
  for (int x = 4; x >= 1; --x) {
    for (int y = 0; y <= 109; ++y) {
      if (picture.pixel(x, y) == drawing::clBlack) first = x;
    }
  }
  EXPECT_EQ(first, GetParam().column);
  EXPECT_EQ(picture.pixel(GetParam().column, 109), drawing::clBlack);
}

INSTANTIATE_TEST_SUITE_P(Temperatures, CurveEntry,
                         testing::Values(Entry{"T2", 2, 2}, Entry{"T3", 3, 2}, Entry{"T4", 4, 3},
                                         Entry{"T5", 5, 3}, Entry{"T6", 6, 3}, Entry{"T7", 7, 4},
                                         Entry{"T8", 8, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SpeedPicture, CurveOfNoFiniteHeightIsNotDrawn) {
  const drawing::Picture picture = curve_picture(0, 1000);
  for (int x = 1; x <= 138; ++x) {
    for (int y = 1; y <= 108; ++y)
      ASSERT_EQ(picture.pixel(x, y), views_test::kFace) << x << "," << y;
  }
}

// one view draws frame after frame on one picture, through changes of the temperature
TEST(SpeedPicture, DrawnOverALastFrameIsTheSameAsOnAFreshPicture) {
  views::SpeedView view;
  drawing::Picture reused(views::kSpeedWidth, views::kSpeedHeight);
  for (const auto& [temperature, speed] :
       {std::pair{4.0, 0.0}, std::pair{4.0, 220.0}, std::pair{8.0, 1000.0}, std::pair{2.0, 0.0},
        std::pair{0.0, 50.0}, std::pair{2.0, 0.0}}) {
    SCOPED_TRACE(testing::Message() << "temperature " << temperature << ", speed " << speed);
    view.draw(one_particle(temperature, speed), views_test::kFace, reused);
    EXPECT_EQ(reused, curve_picture(temperature, speed));
  }
}

}  // namespace
