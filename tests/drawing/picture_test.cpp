/*
 * Pins Picture's fill, its row-major pixel layout and the size it reports when it has no area.
 */
#include "drawing/picture.h"

#include <utility>

#include <gtest/gtest.h>

#include "drawing/colors.h"

namespace {

TEST(Picture, StartsWhiteOrInItsFillRowByRowWithoutGaps) {
  drawing::Picture picture(3, 2, drawing::clRed);
  // The last pixel of the last row, so the fill must reach the end.
  EXPECT_EQ(picture.pixel(2, 1), drawing::clRed);
  picture.setPixel(1, 1, drawing::clBlue);
  // row 1 starts width() pixels after row 0
  EXPECT_EQ(picture.data()[3 + 1], drawing::clBlue);
  EXPECT_EQ(drawing::Picture(2, 2).pixel(1, 0), drawing::clWhite);
}

TEST(Picture, OfNoWidthOrNoHeightIsEmpty) {
  for (const auto& [width, height] : {std::pair{0, 5}, std::pair{5, 0}, std::pair{-3, 4}}) {
    const drawing::Picture picture(width, height);
    EXPECT_TRUE(picture.empty()) << width << "x" << height;
    // One side without extent zeroes both: {5, 0} reports width 0, not 5.
    EXPECT_EQ(picture.width(), 0);
    EXPECT_EQ(picture.height(), 0);
  }
}

}  // namespace
