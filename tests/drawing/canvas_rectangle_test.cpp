/*
 * Checks the outline, the fill and the limits of a rectangle drawn on a canvas. Small cases
 * compare the picture as text, one letter per pixel, where '.' is the blue background, 'o' the
 * outline and 'i' the inside. Larger ones build the expected picture pixel by pixel and compare
 * the two. Together they cover corners in any order, boxes without area, cuts at the picture's
 * edges and coordinates at the limits of int.
 */
#include <algorithm>
#include <climits>
#include <map>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "drawing/canvas.h"
#include "drawing/colors.h"
#include "pixel_grid.h"

namespace {

using drawing::Canvas;
using drawing_test::filled;
using drawing_test::grid;

using drawing_test::kPenBrushLetters;

struct Corners {
  const char* name;
  int x1, y1, x2, y2;
};

// names the case in test listings instead of a byte dump
void PrintTo(const Corners& c, std::ostream* out) { *out << c.name; }

class RectangleCorners : public testing::TestWithParam<Corners> {};

TEST_P(RectangleCorners, CoverTheBoxWithoutItsRightAndBottomEdges) {
  const Corners& c = GetParam();
  drawing::Picture image = filled(8, 6, drawing::clBlue);
  Canvas canvas(image);
  canvas.pen().color = drawing::clRed;
  canvas.brush().color = drawing::clYellow;
  // In every case the box spans x from 1 to 6 and y from 1 to 5, so it must fill columns 1 to 5
  // and rows 1 to 4.
  canvas.Rectangle(c.x1, c.y1, c.x2, c.y2);
  EXPECT_EQ(grid(image, kPenBrushLetters),
            "........\n"
            ".ooooo..\n"
            ".oiiio..\n"
            ".oiiio..\n"
            ".ooooo..\n"
            "........\n");
}

INSTANTIATE_TEST_SUITE_P(AnyOrder, RectangleCorners,
                         testing::Values(Corners{"TopLeftFirst", 1, 1, 6, 5},
                                         Corners{"BottomLeftFirst", 1, 5, 6, 1},
                                         Corners{"TopRightFirst", 6, 1, 1, 5},
                                         Corners{"BottomRightFirst", 6, 5, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Boxes with two equal x or two equal y values, for which even the outline must be left out.
class EmptyRectangle : public testing::TestWithParam<Corners> {};

TEST_P(EmptyRectangle, DrawsNothing) {
  const Corners& c = GetParam();
  drawing::Picture image = filled(8, 6, drawing::clBlue);
  Canvas canvas(image);
  canvas.Rectangle(c.x1, c.y1, c.x2, c.y2);
  EXPECT_EQ(image, filled(8, 6, drawing::clBlue));
}

INSTANTIATE_TEST_SUITE_P(ZeroSize, EmptyRectangle,
                         testing::Values(Corners{"ZeroHeight", 1, 3, 6, 3},
                                         Corners{"ZeroHeightBottomUp", 6, 3, 1, 3},
                                         Corners{"ZeroWidth", 4, 1, 4, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

// Sets neither pen nor brush, so the colours and the width seen are the canvas's defaults. The box
// is 4 wide in a picture of 5, which leaves the last column blue.
TEST(Rectangle, FreshCanvasOutlinesBlackOnePixelWideAndFillsWhite) {
  drawing::Picture image = filled(5, 4, drawing::clBlue);
  Canvas canvas(image);
  canvas.Rectangle(0, 0, 4, 4);
  EXPECT_EQ(grid(image, {{drawing::clBlue, '.'}, {drawing::clBlack, 'o'}, {drawing::clWhite, 'i'}}),
            "oooo.\n"
            "oiio.\n"
            "oiio.\n"
            "oooo.\n");
}

TEST(Rectangle, IsCutAtTheImageEdgesWhereItsOutlineIsNotSeen) {
  drawing::Picture image = filled(8, 6, drawing::clBlue);
  Canvas canvas(image);
  canvas.pen().color = drawing::clRed;
  canvas.brush().color = drawing::clYellow;
  // The box covers columns -3 to 3 and rows -2 to 2. Its left and top outlines lie outside the
  // picture, so the fill reaches column 0 and row 0, while the right outline shows in column 3 and
  // the bottom one in row 2.
  canvas.Rectangle(-3, -2, 4, 3);
  EXPECT_EQ(grid(image, kPenBrushLetters),
            "iiio....\n"
            "iiio....\n"
            "oooo....\n"
            "........\n"
            "........\n"
            "........\n");
}

struct Span {
  const char* name;
  int left, right;
};

void PrintTo(const Span& s, std::ostream* out) { *out << s.name; }

// Differs from the blue, red and yellow used beside it, so each can have a letter of its own.
constexpr drawing::Color kGreen = drawing::rgb(0, 255, 0);

// blue and green rows, so that a pixel copied from another row shows
drawing::Picture striped(int width, int height) {
  drawing::Picture picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      picture.setPixel(x, y, y % 2 ? kGreen : drawing::clBlue);
    }
  }
  return picture;
}

// the inner rows are copied from the first: pixel by pixel when narrow, a row at a time when
// wider, in doubling blocks when they span the picture; each way must keep to the box
class RectangleRows : public testing::TestWithParam<Span> {};

TEST_P(RectangleRows, AreTheBoxsOwnAndNoMore) {
  const Span& s = GetParam();
  // The box takes rows 1 to 7 and leaves rows 0 and 8 as they were, so a copy that runs one row
  // too far shows.
  constexpr int kWidth = 40, kHeight = 9, kTop = 1, kBottom = 8;
  drawing::Picture image = striped(kWidth, kHeight);
  Canvas canvas(image);
  canvas.pen().color = drawing::clRed;
  canvas.brush().color = drawing::clYellow;
  canvas.Rectangle(s.left, kTop, s.right, kBottom);

  drawing::Picture expected = striped(kWidth, kHeight);
  for (int y = kTop; y < kBottom; ++y) {
    // Clips only the loop, not the box: for the span -2..42 it visits columns 0 to 39.
    for (int x = std::max(s.left, 0); x < std::min(s.right, kWidth); ++x) {
      // Tests against the unclipped sides: with the span -2..42 these are columns -2 and 41, which
      // are never visited, so the inner rows are yellow throughout.
      const bool edge = y == kTop || y == kBottom - 1 || x == s.left || x == s.right - 1;
      expected.setPixel(x, y, edge ? drawing::clRed : drawing::clYellow);
    }
  }
  const std::map<drawing::Color, char> letters = {
      {drawing::clBlue, '.'}, {kGreen, ','}, {drawing::clRed, 'o'}, {drawing::clYellow, 'i'}};
  EXPECT_EQ(grid(image, letters), grid(expected, letters));
}

// The boxes are 7, 27 and 44 pixels wide in a picture of 40, to reach each of the three ways of
// copying rows.
INSTANTIATE_TEST_SUITE_P(Widths, RectangleRows,
                         testing::Values(Span{"FewPixels", 3, 10}, Span{"PartOfTheRow", 3, 30},
                                         Span{"WiderThanThePicture", -2, 42}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Rectangle, SpanningTheWholeIntRangeFillsTheImage) {
  drawing::Picture image = filled(8, 6, drawing::clBlue);
  Canvas canvas(image);
  canvas.pen().color = drawing::clRed;
  canvas.brush().color = drawing::clYellow;
  // The corners also come bottom first. The sides are 2^32 - 1 long, more than an int holds, and
  // the outline lies far outside the picture, so only the fill is seen.
  canvas.Rectangle(INT_MIN, INT_MAX, INT_MAX, INT_MIN);
  EXPECT_EQ(image, filled(8, 6, drawing::clYellow));
}

}  // namespace
