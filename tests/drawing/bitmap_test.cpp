/*
 * Checks a bitmap through the image it hands out: its first colour, drawing through its canvas,
 * and a size of zero.
 */
#include <gtest/gtest.h>

#include "drawing/bitmap.h"
#include "drawing/colors.h"
#include "pixel_grid.h"

namespace {

TEST(Bitmap, StartsWhiteInItsSize) {
  const drawing::Bitmap bitmap(7, 3);
  EXPECT_EQ(bitmap.image(), drawing_test::filled(7, 3, drawing::clWhite));
}

TEST(Bitmap, CanvasDrawsOnItsImageAndLeavesEarlierCopiesAlone) {
  drawing::Bitmap bitmap(4, 4);
  // A QImage copy shares its pixels until a write detaches it; drawing that bypassed this would
  // turn the copy red too.
  const QImage before = bitmap.image();
  bitmap.canvas().pen().color = drawing::clRed;
  bitmap.canvas().brush().color = drawing::clRed;
  bitmap.canvas().Rectangle(0, 0, 4, 4);
  EXPECT_EQ(bitmap.image(), drawing_test::filled(4, 4, drawing::clRed));
  EXPECT_EQ(before, drawing_test::filled(4, 4, drawing::clWhite));
}

TEST(Bitmap, OfNoSizeIsEmptyAndTakesDrawingWithoutHarm) {
  // One zero side is enough to make the image null.
  drawing::Bitmap bitmap(0, 5);
  bitmap.canvas().Rectangle(0, 0, 10, 10);
  bitmap.canvas().Ellipse(0, 0, 4, 4);
  bitmap.canvas().LineTo(10, 10);
  bitmap.canvas().Draw(0, 0, drawing_test::filled(2, 2, drawing::clRed));
  EXPECT_TRUE(bitmap.image().isNull());
}

}  // namespace
