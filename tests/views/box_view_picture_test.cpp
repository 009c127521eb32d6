/*
 * Draws hand-placed particles with the box view and reads pixels back from the 480 by 240 picture.
 * The cases settle what covers what, which pixels a real position lands on and what is not drawn.
 * Each starts from views_test::vessel and overwrites the positions it needs; with n_half 1,
 * particle 1 is red and particle 2 yellow. Most checks go through views_test::draw_box, while the
 * frame-reuse case calls the view directly on a picture that already holds a frame.
 */
#include <algorithm>
#include <climits>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "drawing/colors.h"
#include "states.h"
#include "views/box_view.h"

namespace {

using views_test::kFace;

class BoxPicture : public testing::Test {
 protected:
  static int count_of(const drawing::Picture& picture, drawing::Color color) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) count += picture.pixel(x, y) == color;
    }
    return count;
  }

  // a red particle whose square reaches into column 239 and a yellow one from column 240
  static gas::SimulationState straddling_the_middle(bool partition_removed) {
    gas::SimulationState state = views_test::vessel(2, 1, partition_removed);
    // Circles are 4 pixels wide, so the red one spans columns 236 to 239 and the yellow one 240 to
    // 243. A partition over 239 to 241 therefore cuts into both.
    state.particles[1] = {236, 100, 0, 0};
    state.particles[2] = {240, 100, 0, 0};
    return state;
  }
};

TEST_F(BoxPicture, StandingPartitionCoversColumns239To241OverTheWholeHeightAndTheParticles) {
  const drawing::Picture picture = views_test::draw_box(straddling_the_middle(false)).picture;
  for (int y = 0; y < 240; ++y) {
    for (int x = 239; x <= 241; ++x) ASSERT_EQ(picture.pixel(x, y), kFace) << x << "," << y;
  }
  // An exact count of 720 also shows that the partition's colour appears nowhere outside its three
  // columns.
  EXPECT_EQ(count_of(picture, kFace), 3 * 240);
  // Columns 238 and 242 are the nearest ones on either side of the partition, where the particles
  // must still show.
  EXPECT_EQ(picture.pixel(238, 101), drawing::clRed);
  EXPECT_EQ(picture.pixel(242, 101), drawing::clYellow);
}

TEST_F(BoxPicture, RemovedPartitionLeavesTheFieldAndTheParticles) {
  const drawing::Picture picture = views_test::draw_box(straddling_the_middle(true)).picture;
  EXPECT_EQ(count_of(picture, kFace), 0);
  // Row 0 is clear of both particles, so this pixel shows the bare field where the partition would
  // stand.
  EXPECT_EQ(picture.pixel(240, 0), drawing::clBlack);
  EXPECT_EQ(picture.pixel(239, 101), drawing::clRed);
  EXPECT_EQ(picture.pixel(240, 101), drawing::clYellow);
  EXPECT_EQ(picture.pixel(241, 101), drawing::clYellow);
}

TEST_F(BoxPicture, HigherIndexLiesOnTopWhereCirclesOverlap) {
  // Both left-right orders are tried, so that index and not position must decide which circle is
  // on top.
  for (const auto& [red_x, yellow_x] : {std::pair{10.0, 12.0}, std::pair{12.0, 10.0}}) {
    SCOPED_TRACE(testing::Message() << "red at " << red_x << ", yellow at " << yellow_x);
    gas::SimulationState state = views_test::vessel(2, 1, true);
    state.particles[1] = {red_x, 10, 0, 0};
    state.particles[2] = {yellow_x, 10, 0, 0};
    const drawing::Picture picture = views_test::draw_box(state).picture;
    // The squares span columns 10 to 13 and 12 to 15, so 12 and 13 are the columns they share.
    EXPECT_EQ(picture.pixel(12, 11), drawing::clYellow);
    EXPECT_EQ(picture.pixel(13, 11), drawing::clYellow);
  }
}

struct Place {
  const char* name;
  double x, y;
  int left, top;  // of the circle's square
};

// names the case in test listings instead of a byte dump
void PrintTo(const Place& c, std::ostream* out) { *out << c.name; }

class CirclePlace : public testing::TestWithParam<Place> {};

TEST_P(CirclePlace, IsTheRoundedPositionHalvesToEven) {
  const Place& place = GetParam();
  gas::SimulationState state = views_test::vessel(1, 1, true);
  state.particles[1] = {place.x, place.y, 0, 0};
  const drawing::Picture picture = views_test::draw_box(state).picture;
  // The box around the red pixels starts inside out, so the first red pixel sets all four sides.
  // If nothing red were drawn, the extremes would stay and the comparisons below would fail.
  int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (picture.pixel(x, y) != drawing::clRed) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  EXPECT_EQ(left, place.left);
  // The circle need not fill its square's corners; it is enough that it touches each of the four
  // sides.
  EXPECT_EQ(right, place.left + 3);
  EXPECT_EQ(top, place.top);
  EXPECT_EQ(bottom, place.top + 3);
}

// Halves go to the even neighbour, in columns and rows alike: 2.5 becomes 2 and 3.5 becomes 4,
// where rounding halves up would give 3 and 4.
INSTANTIATE_TEST_SUITE_P(Positions, CirclePlace,
                         testing::Values(Place{"HalfDownToEven", 2.5, 10, 2, 10},
                                         Place{"HalfUpToEven", 3.5, 10, 4, 10},
                                         Place{"JustRightOfTheMiddle", 240.4, 10, 240, 10},
                                         Place{"RowHalfDownToEven", 20, 6.5, 20, 6},
                                         Place{"RowHalfUpToEven", 20, 7.5, 20, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FarPlace {
  const char* name;
  double x, y;
  std::optional<int> gauge1;
};

// names the case in test listings instead of a byte dump
void PrintTo(const FarPlace& c, std::ostream* out) { *out << c.name; }

class UndrawablePlace : public testing::TestWithParam<FarPlace> {};

// a square whose corner does not fit an int is not drawn, though the particle is still counted
// by its real position
TEST_P(UndrawablePlace, LeavesTheFieldBlack) {
  gas::SimulationState state = views_test::vessel(1, 1, true);
  state.particles[1] = {GetParam().x, GetParam().y, 0, 0};
  const views_test::DrawnBox drawn = views_test::draw_box(state);
  EXPECT_EQ(drawn.picture, drawing::Picture(480, 240, drawing::clBlack));
  // Unwraps the gauge into an optional, so that a single comparison covers both a reading and the
  // absence of one.
  const std::optional<int> gauge1 =
      drawn.gauges ? std::optional<int>(drawn.gauges->gauge1) : std::nullopt;
  EXPECT_EQ(gauge1, GetParam().gauge1);
}

// The first frame has a standing partition and a red particle at (20, 20), neither of which
// belongs in the second. The view must therefore repaint the whole field and not just add to what
// the picture holds.
TEST_F(BoxPicture, DrawnOverALastFrameIsTheSameAsOnAFreshPicture) {
  gas::SimulationState first = views_test::vessel(2, 1, false);
  first.particles[1] = {20, 20, 0, 0};
  gas::SimulationState second = views_test::vessel(2, 1, true);
  second.particles[1] = {300, 200, 0, 0};
  drawing::Picture reused(480, 240);
  views::box_view(first, kFace, reused);
  views::box_view(second, kFace, reused);
  EXPECT_EQ(reused, views_test::draw_box(second).picture);
}

// The two large positions fit an int, but 2147483645 + 4 is already past its limit of 2147483647.
// Only the row case has x in the left half, so its lone red particle gives 100; the other two
// leave that half empty, NaN because it compares false with the middle.
INSTANTIATE_TEST_SUITE_P(
    Places, UndrawablePlace,
    testing::Values(FarPlace{"ColumnAtTheIntLimit", 2147483646.0, 100, std::nullopt},
                    FarPlace{"RowAtTheIntLimit", 100, 2147483645.0, 100},
                    FarPlace{"ColumnNotANumber", std::numeric_limits<double>::quiet_NaN(), 100,
                             std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
