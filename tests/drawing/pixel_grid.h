// Pictures as text, so that a test states the expected pixels as a drawing.
#pragma once

#include <map>
#include <string>

#include <QImage>
#include <QRgb>

#include "drawing/colors.h"

namespace drawing_test {

/// An image of width x height pixels in QImage::Format_RGB32, all of `color`.
inline QImage filled(int width, int height, QRgb color) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(color);
  return image;
}

/// The image row by row, each pixel as its colour's letter in `letters` ('?' for any other),
/// rows ending in '\n'.
inline std::string grid(const QImage& image, const std::map<QRgb, char>& letters) {
  std::string text;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const auto letter = letters.find(image.pixel(x, y));
      text += letter == letters.end() ? '?' : letter->second;
    }
    text += '\n';
  }
  return text;
}

/// Blue marks what was not drawn, so that pen (o) and brush (i) pixels stand out when the
/// pen is red and the brush yellow.
inline const std::map<QRgb, char> kPenBrushLetters = {
    {drawing::clBlue, '.'}, {drawing::clRed, 'o'}, {drawing::clYellow, 'i'}};

}  // namespace drawing_test
