#include "controls/image.h"

#include <gtest/gtest.h>

namespace {

TEST(Image, DrawCopiesTheWholeGraphicAtItsPlace) {
  controls::Image image(10, 8);
  EXPECT_EQ(image.picture().pixelColor(0, 0), QColor(Qt::white));
  QImage graphic(3, 2, QImage::Format_RGB32);
  graphic.fill(Qt::red);
  image.Draw(4, 5, graphic);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 10; ++x) {
      const bool inside = x >= 4 && x < 7 && y >= 5 && y < 7;
      EXPECT_EQ(image.picture().pixelColor(x, y), QColor(inside ? Qt::red : Qt::white))
          << x << "," << y;
    }
  }
  EXPECT_EQ(image.grab().toImage().pixelColor(5, 6), QColor(Qt::red));
}

}  // namespace
