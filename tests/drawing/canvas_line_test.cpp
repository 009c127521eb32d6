/*
 * Checks which pixels a line covers, by collecting every pixel that is no longer blue into a set
 * and comparing it with the expected set. Missing and surplus pixels therefore both fail, whatever
 * the order of drawing. The cases go from one-pixel lines in many directions through joined lines
 * and wide pens to end points at the limits of int.
 */
#include <climits>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "drawing/canvas.h"
#include "drawing/colors.h"
#include "pixel_grid.h"

namespace {

using drawing::Canvas;
using drawing_test::filled;
using Pixels = std::set<std::pair<int, int>>;

Pixels drawn_pixels(const drawing::Picture& image) {
  Pixels pixels;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // Any colour but the background counts as drawn, so the tests can leave the pen at its
      // default colour.
      if (image.pixel(x, y) != drawing::clBlue) pixels.insert({x, y});
    }
  }
  return pixels;
}

struct Segment {
  const char* name;
  int x0, y0, x1, y1;
  Pixels expected;
};

// names the case in test listings instead of a byte dump
void PrintTo(const Segment& c, std::ostream* out) { *out << c.name; }

class OnePixelLine : public testing::TestWithParam<Segment> {};

TEST_P(OnePixelLine, DrawsEveryPixelButTheEndPoint) {
  const Segment& s = GetParam();
  drawing::Picture image = filled(12, 12, drawing::clBlue);
  Canvas canvas(image);
  canvas.MoveTo(s.x0, s.y0);
  canvas.LineTo(s.x1, s.y1);
  EXPECT_EQ(drawn_pixels(image), s.expected);
}

// The shallow line rises 2 over 6, so y is x / 3 rounded: 0.33 gives 0 at x = 1 and 0.67 gives 1
// at x = 2. In the tie from (0, 0) to (4, 2), y is 0.5 at x = 1 and becomes 0; drawn backwards
// from (4, 2), y is 1.5 at x = 3 and becomes 2. The two directions thus cover different pixels.
INSTANTIATE_TEST_SUITE_P(
    Directions, OnePixelLine,
    testing::Values(Segment{"Rightwards", 2, 3, 6, 3, {{2, 3}, {3, 3}, {4, 3}, {5, 3}}},
                    Segment{"Leftwards", 6, 3, 2, 3, {{6, 3}, {5, 3}, {4, 3}, {3, 3}}},
                    Segment{"Downwards", 4, 1, 4, 4, {{4, 1}, {4, 2}, {4, 3}}},
                    Segment{"Upwards", 4, 4, 4, 1, {{4, 4}, {4, 3}, {4, 2}}},
                    Segment{"Diagonal", 1, 1, 4, 4, {{1, 1}, {2, 2}, {3, 3}}},
                    Segment{
                        "Shallow", 0, 0, 6, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}}},
                    Segment{"Steep", 0, 0, 2, 6, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 5}}},
                    // midway between two pixels the one nearer the start is taken
                    Segment{"TieNearStart", 0, 0, 4, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
                    Segment{"TieNearStartBackwards", 4, 2, 0, 0, {{4, 2}, {3, 2}, {2, 1}, {1, 1}}},
                    Segment{"SinglePixel", 5, 5, 6, 6, {{5, 5}}},
                    Segment{"ToItself", 5, 5, 5, 5, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineTo, ContinuesFromTheLastEndSoAPolylineDrawsEachCornerOnce) {
  drawing::Picture image = filled(8, 8, drawing::clBlue);
  Canvas canvas(image);
  canvas.MoveTo(1, 1);
  canvas.LineTo(4, 1);
  canvas.LineTo(4, 4);
  // The first line stops before (4, 1) and the second starts on it, so the corner is present; the
  // final point (4, 4) stays undrawn.
  EXPECT_EQ(drawn_pixels(image), (Pixels{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {4, 3}}));
}

struct WideLine {
  const char* name;
  int width;
  int x0, y0, x1, y1;
  int left, top, right, bottom;  // the band covered, inclusive
};

// names the case in test listings instead of a byte dump
void PrintTo(const WideLine& c, std::ostream* out) { *out << c.name; }

class WidePen : public testing::TestWithParam<WideLine> {};

TEST_P(WidePen, IsCentredOnTheLine) {
  const WideLine& w = GetParam();
  // Large enough to hold the bands at x = 240 and to cut the line that runs from y = -50 to 300.
  drawing::Picture image = filled(480, 240, drawing::clBlue);
  Canvas canvas(image);
  canvas.pen().width = w.width;
  canvas.MoveTo(w.x0, w.y0);
  canvas.LineTo(w.x1, w.y1);
  Pixels band;
  for (int y = w.top; y <= w.bottom; ++y) {
    for (int x = w.left; x <= w.right; ++x) band.insert({x, y});
  }
  EXPECT_EQ(drawn_pixels(image), band);
}

// A width of 3 at x = 240 covers columns 239 to 241, one on each side. The end point stays out for
// wide pens too: upwards from 20 to 10 covers rows 11 to 20. At x = 0 the band would be -1 to 1,
// of which columns 0 and 1 are left.
INSTANTIATE_TEST_SUITE_P(
    Widths, WidePen,
    testing::Values(WideLine{"ThreeVerticalDownTheMiddle", 3, 240, 0, 240, 240, 239, 0, 241, 239},
                    WideLine{"ThreeHorizontal", 3, 10, 50, 30, 50, 10, 49, 29, 51},
                    WideLine{"FiveVertical", 5, 100, 10, 100, 20, 98, 10, 102, 19},
                    WideLine{"ThreeVerticalUpwards", 3, 100, 20, 100, 10, 99, 11, 101, 20},
                    WideLine{"ThreeVerticalAcrossTheEdges", 3, 0, -50, 0, 300, 0, 0, 1, 239},
                    WideLine{"ZeroDrawsAsOne", 0, 100, 10, 100, 20, 100, 10, 100, 19}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineTo, FromFarOutsideIsCutAtTheImageEdges) {
  drawing::Picture image = filled(20, 10, drawing::clBlue);
  Canvas canvas(image);
  // The distance from INT_MAX to INT_MIN is 2^32 - 1, which does not fit in an int.
  canvas.MoveTo(INT_MAX, 5);
  canvas.LineTo(INT_MIN, 5);
  canvas.MoveTo(INT_MIN, INT_MIN);
  canvas.LineTo(INT_MAX, INT_MAX);
  canvas.MoveTo(15, INT_MAX);
  canvas.LineTo(15, INT_MIN);
  // The row meets the diagonal at (5, 5) and the column at (15, 5); the set holds those once,
  // which leaves 20 + 10 + 10 - 2 = 38 pixels.
  Pixels expected;
  for (int x = 0; x < 20; ++x) expected.insert({x, 5});
  for (int d = 0; d < 10; ++d) expected.insert({d, d});
  for (int y = 0; y < 10; ++y) expected.insert({15, y});
  EXPECT_EQ(drawn_pixels(image), expected);
}

}  // namespace
