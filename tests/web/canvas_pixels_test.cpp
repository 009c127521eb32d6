/*
 * Checks the conversion of a picture into four bytes a pixel, and that a later frame overwrites
 * those bytes without moving them.
 */
#include "web/canvas_pixels.h"

#include <array>

#include <gtest/gtest.h>

namespace {

// Indexes run along the rows: in the 3 x 2 picture, pixel (2, 1) is 1 * 3 + 2 = 5, at byte 20.
std::array<int, 4> bytes_of(const web::CanvasPixels& pixels, int index) {
  const std::uint8_t* pixel = pixels.data() + 4 * index;
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

TEST(CanvasPixels, HoldsEachPixelAsRedGreenBlueOpaqueRowByRow) {
  drawing::Picture picture(3, 2);
  picture.setPixel(0, 0, drawing::rgb(1, 2, 3));
  picture.setPixel(2, 1, drawing::rgb(250, 128, 7));
  web::CanvasPixels pixels(picture);
  EXPECT_EQ(bytes_of(pixels, 0), (std::array{1, 2, 3, 255}));
  EXPECT_EQ(bytes_of(pixels, 1), (std::array{255, 255, 255, 255}));
  EXPECT_EQ(bytes_of(pixels, 5), (std::array{250, 128, 7, 255}));
  // a later frame is copied into the same bytes
  const std::uint8_t* where = pixels.data();
  picture.setPixel(1, 0, drawing::clBlack);
  pixels.CopyFrom(picture);
  EXPECT_EQ(pixels.data(), where);
  EXPECT_EQ(bytes_of(pixels, 1), (std::array{0, 0, 0, 255}));
}

}  // namespace
