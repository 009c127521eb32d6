// Pictures as text, so that a test states the expected pixels as a drawing.
#pragma once

#include <map>
#include <string>

#include "drawing/colors.h"
#include "drawing/picture.h"

namespace drawing_test {

/// A picture of width x height pixels, all of `color`.
inline drawing::Picture filled(int width, int height, drawing::Color color) {
  return drawing::Picture(width, height, color);
}

/// The picture row by row, each pixel as its colour's letter in `letters` ('?' for any other),
/// rows ending in '\n'.
inline std::string grid(const drawing::Picture& image,
                        const std::map<drawing::Color, char>& letters) {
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
inline const std::map<drawing::Color, char> kPenBrushLetters = {
    {drawing::clBlue, '.'}, {drawing::clRed, 'o'}, {drawing::clYellow, 'i'}};

}  // namespace drawing_test
