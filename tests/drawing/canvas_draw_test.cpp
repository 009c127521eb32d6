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
QImage numbered_picture(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.setPixel(x, y, qRgb(10 * x, 10 * y, 200));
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
  const QImage picture = numbered_picture(3, 2);
  QImage image = filled(6, 5, drawing::clBlue);
  Canvas canvas(image);
  canvas.Draw(at.x, at.y, picture);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 6; ++x) {
      SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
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

TEST(Canvas, DrawsTrueColoursOnAnImageOfAnotherFormat) {
  QImage image(6, 4, QImage::Format_RGB888);
  image.fill(Qt::blue);
  Canvas canvas(image);
  canvas.pen().color = drawing::clRed;
  canvas.brush().color = drawing::clYellow;
  canvas.Rectangle(0, 0, 4, 3);
  EXPECT_EQ(image.pixel(0, 0), drawing::clRed);
  EXPECT_EQ(image.pixel(1, 1), drawing::clYellow);
  EXPECT_EQ(image.pixel(5, 3), drawing::clBlue);
}

}  // namespace
