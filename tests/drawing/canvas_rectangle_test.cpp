#include <climits>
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
  canvas.Rectangle(-3, -2, 4, 3);
  EXPECT_EQ(grid(image, kPenBrushLetters),
            "iiio....\n"
            "iiio....\n"
            "oooo....\n"
            "........\n"
            "........\n"
            "........\n");
}

// rows that span the whole picture are copied in blocks, which must stop at the bottom outline
TEST(Rectangle, WiderThanTheImageFillsItsOwnRowsOnly) {
  drawing::Picture image = filled(6, 9, drawing::clBlue);
  Canvas canvas(image);
  canvas.pen().color = drawing::clRed;
  canvas.brush().color = drawing::clYellow;
  canvas.Rectangle(-2, 1, 8, 8);
  EXPECT_EQ(grid(image, kPenBrushLetters),
            "......\n"
            "oooooo\n"
            "iiiiii\n"
            "iiiiii\n"
            "iiiiii\n"
            "iiiiii\n"
            "iiiiii\n"
            "oooooo\n"
            "......\n");
}

TEST(Rectangle, SpanningTheWholeIntRangeFillsTheImage) {
  drawing::Picture image = filled(8, 6, drawing::clBlue);
  Canvas canvas(image);
  canvas.pen().color = drawing::clRed;
  canvas.brush().color = drawing::clYellow;
  canvas.Rectangle(INT_MIN, INT_MAX, INT_MAX, INT_MIN);
  EXPECT_EQ(image, filled(8, 6, drawing::clYellow));
}

}  // namespace
