#include "controls/image.h"

#include <gtest/gtest.h>

#include "drawing/colors.h"

namespace {

TEST(Image, ShowsItsPictureAsDrawnInPlaceWithoutConvertingIt) {
  drawing::Picture picture(10, 8);
  controls::Image image(picture);
  EXPECT_EQ(image.size(), QSize(10, 8));
  EXPECT_EQ(image.grab().toImage().pixel(0, 0), drawing::clWhite);
  // every pixel different, so that a swapped channel, a shifted row or a stale copy shows
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 10; ++x) picture.setPixel(x, y, drawing::rgb(20 * x, 30 * y, 99));
  }
  const QImage shown = image.grab().toImage();
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 10; ++x) {
      EXPECT_EQ(shown.pixel(x, y), qRgb(20 * x, 30 * y, 99)) << x << "," << y;
    }
  }
}

}  // namespace
