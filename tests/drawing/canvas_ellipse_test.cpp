/*
 * Checks the shape of a filled ellipse against the box it is given, from exact small pictures to
 * general properties of larger ones. A shared helper draws in red and yellow on blue, so outline,
 * inside and background can be told apart. The last tests compare a canvas used many times with
 * fresh ones, and check that a box without area leaves the picture alone.
 */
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

// The corners go to the canvas unsorted and unclipped, so callers can pass them in another order
// or outside the picture.
drawing::Picture ellipse_on_blue(int width, int height, int x1, int y1, int x2, int y2) {
  drawing::Picture image = filled(width, height, drawing::clBlue);
  Canvas canvas(image);
  canvas.pen().color = drawing::clRed;
  canvas.brush().color = drawing::clYellow;
  canvas.Ellipse(x1, y1, x2, y2);
  return image;
}

TEST(Ellipse, InAFourPixelBoxIsARoundDotInsideTheBoxWhicheverCornersAreGiven) {
  // The box (2, 1)..(6, 5) excludes its right and bottom edges, so the dot covers columns 2 to 5
  // and rows 1 to 4.
  const std::string dot =
      "........\n"
      "...oo...\n"
      "..oiio..\n"
      "..oiio..\n"
      "...oo...\n"
      "........\n";
  EXPECT_EQ(grid(ellipse_on_blue(8, 6, 2, 1, 6, 5), kPenBrushLetters), dot);
  EXPECT_EQ(grid(ellipse_on_blue(8, 6, 6, 5, 2, 1), kPenBrushLetters), dot);
  EXPECT_EQ(grid(ellipse_on_blue(8, 6, 2, 5, 6, 1), kPenBrushLetters), dot);
}

TEST(Ellipse, CutAtTheImageEdgeKeepsTheOutlineOfTheWholeFigure) {
  // the lower right quarter of the dot in the box (-2, -2)..(2, 2)
  EXPECT_EQ(grid(ellipse_on_blue(3, 3, -2, -2, 2, 2), kPenBrushLetters),
            "io.\n"
            "o..\n"
            "...\n");
}

struct Size {
  const char* name;
  int width, height;
};

// names the case in test listings instead of a byte dump
void PrintTo(const Size& c, std::ostream* out) { *out << c.name; }

class InscribedEllipse : public testing::TestWithParam<Size> {};

// inscribed: inside the box, touching all four sides, and symmetric about both middle lines
TEST_P(InscribedEllipse, FillsItsBoxSymmetricallyAndTouchesEverySide) {
  const Size& size = GetParam();
  // Right and bottom are exclusive: the case 10 wide and 3 high covers columns 3 to 12 and rows 2
  // to 4. The offsets leave blue pixels on all sides, where drawing outside the box would show.
  const int left = 3, top = 2, right = left + size.width, bottom = top + size.height;
  const drawing::Picture image = ellipse_on_blue(32, 32, left, top, right, bottom);
  const auto drawn = [&](int x, int y) { return image.pixel(x, y) != drawing::clBlue; };
  bool touches_left = false, touches_right = false, touches_top = false, touches_bottom = false;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
      const bool inside = x >= left && x < right && y >= top && y < bottom;
      if (!inside) {
        EXPECT_FALSE(drawn(x, y));
        continue;
      }
      // The mirror of x within the box: with left = 3 and right = 13, column 3 pairs with column
      // 12. The last column is right - 1, hence the - 1.
      EXPECT_EQ(drawn(x, y), drawn(left + right - 1 - x, y));
      EXPECT_EQ(drawn(x, y), drawn(x, top + bottom - 1 - y));
      // Each flag stays set once a drawn pixel is found on its side, so one pixel per side is
      // enough.
      touches_left |= drawn(x, y) && x == left;
      touches_right |= drawn(x, y) && x == right - 1;
      touches_top |= drawn(x, y) && y == top;
      touches_bottom |= drawn(x, y) && y == bottom - 1;
    }
  }
  EXPECT_TRUE(touches_left && touches_right && touches_top && touches_bottom);
}

INSTANTIATE_TEST_SUITE_P(Boxes, InscribedEllipse,
                         testing::Values(Size{"OnePixel", 1, 1}, Size{"TwoByTwo", 2, 2},
                                         Size{"ThreeByThree", 3, 3}, Size{"FiveByFive", 5, 5},
                                         Size{"Wide", 10, 3}, Size{"Tall", 2, 9},
                                         Size{"Large", 12, 11}, Size{"Taller", 7, 25}),
                         [](const auto& info) { return std::string(info.param.name); });

// a canvas keeps the rows of the last small ellipse for the next of the same size: they must
// neither follow it to another size nor keep its place
TEST(Ellipse, OneCanvasDrawsEachOfManyAsAFreshCanvasWould) {
  // The sizes run 4x4, 6x5, 4x4, 6x21, 4x4, 4x4, 6x5. The fifth and sixth are equal but lie in
  // different places, the sixth cut by the picture's corner; the other steps change the size.
  const int boxes[][4] = {{2, 1, 6, 5},    {10, 3, 16, 8}, {1, 9, 5, 13}, {20, 1, 26, 22},
                          {9, 12, 13, 16}, {-2, -2, 2, 2}, {16, 2, 22, 7}};
  drawing::Picture one = filled(32, 24, drawing::clBlue);
  drawing::Picture fresh = filled(32, 24, drawing::clBlue);
  Canvas canvas(one);
  for (const auto& [x1, y1, x2, y2] : boxes) {
    // Made anew for each box, this canvas has no earlier ellipse to reuse, while the outer one
    // lives through all seven.
    Canvas each(fresh);
    for (Canvas* c : {&canvas, &each}) {
      c->pen().color = drawing::clRed;
      c->brush().color = drawing::clYellow;
      c->Ellipse(x1, y1, x2, y2);
    }
  }
  EXPECT_EQ(grid(one, kPenBrushLetters), grid(fresh, kPenBrushLetters));
}

TEST(Ellipse, InABoxWithoutWidthOrHeightDrawsNothing) {
  EXPECT_EQ(ellipse_on_blue(8, 6, 2, 3, 6, 3), filled(8, 6, drawing::clBlue));
  EXPECT_EQ(ellipse_on_blue(8, 6, 4, 1, 4, 5), filled(8, 6, drawing::clBlue));
}

}  // namespace
