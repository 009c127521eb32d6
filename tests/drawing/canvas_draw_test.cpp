/*
 * Checks how a canvas copies one picture onto another, whole, cut at an edge or wholly outside,
 * and what it does when either picture is empty. The placement cases work out the expected colour
 * of each target pixel from the offset, so both the copied part and the untouched surroundings are
 * covered.
 */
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

// a picture whose every pixel differs, so any shift or loss shows
drawing::Picture numbered_picture(int width, int height) {
  drawing::Picture picture(width, height);
  for (int y = 0; y < height; ++y) {
    // Pixel (2, 1) becomes rgb(20, 10, 200); the factor 10 keeps a channel within 255 up to index
    // 25.
    for (int x = 0; x < width; ++x) picture.setPixel(x, y, drawing::rgb(10 * x, 10 * y, 200));
  }
  return picture;
}

struct Place {
  const char* name;
  int x, y;
};

// names the case in test listings instead of a byte dump
void PrintTo(const Place& c, std::ostream* out) { *out << c.name; }

class DrawPicture : public testing::TestWithParam<Place> {};

TEST_P(DrawPicture, ReplacesExactlyThePixelsUnderIt) {
  const Place& at = GetParam();
  const drawing::Picture picture = numbered_picture(3, 2);
  drawing::Picture image = filled(6, 5, drawing::clBlue);
  Canvas canvas(image);
  canvas.Draw(at.x, at.y, picture);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 6; ++x) {
      SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
      // With the picture at (-1, -1), only (0, 0) and (1, 0) are under it, and (0, 0) expects the
      // picture's pixel (1, 1).
      const bool under = x >= at.x && x < at.x + 3 && y >= at.y && y < at.y + 2;
      EXPECT_EQ(image.pixel(x, y), under ? picture.pixel(x - at.x, y - at.y) : drawing::clBlue);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Places, DrawPicture,
                         testing::Values(Place{"Origin", 0, 0}, Place{"Inside", 2, 1},
                                         Place{"CutTopLeft", -1, -1}, Place{"CutBottomRight", 4, 4},
                                         Place{"Outside", 6, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Canvas, DrawsNothingOnAnEmptyPictureAndNothingOfAnEmptyGraphic) {
  drawing::Picture empty(0, 5);
  Canvas on_empty(empty);
  on_empty.Rectangle(0, 0, 10, 10);
  on_empty.Ellipse(0, 0, 4, 4);
  on_empty.LineTo(10, 10);
  on_empty.Draw(0, 0, filled(2, 2, drawing::clRed));
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(empty.width(), 0);
  // The height asked for was 5, but an empty picture reports zero for both sides.
  EXPECT_EQ(empty.height(), 0);

  drawing::Picture image = filled(3, 3, drawing::clBlue);
  // A negative side makes a picture as empty as a zero one does.
  Canvas(image).Draw(1, 1, drawing::Picture(4, -1));
  EXPECT_EQ(image, filled(3, 3, drawing::clBlue));
}

}  // namespace
