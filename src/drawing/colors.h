// The colours the program paints with, as 32-bit pixels of a picture.
#pragma once

#include <cstdint>

namespace drawing {

/// A colour as a pixel holds it: 0xffRRGGBB, the layout of QImage::Format_RGB32.
using Color = std::uint32_t;

/// The opaque colour of red, green and blue components 0..255.
constexpr Color rgb(int red, int green, int blue) {
  return 0xff000000u | (static_cast<Color>(red & 0xff) << 16) |
         (static_cast<Color>(green & 0xff) << 8) | static_cast<Color>(blue & 0xff);
}

/// Black, RGB (0, 0, 0): the vessel's field, frames, lines and the curve.
inline constexpr Color clBlack = rgb(0, 0, 0);
/// Pure red, RGB (255, 0, 0): the red gas and the histogram bars.
inline constexpr Color clRed = rgb(255, 0, 0);
/// Pure yellow, RGB (255, 255, 0): the yellow gas.
inline constexpr Color clYellow = rgb(255, 255, 0);
/// Pure blue, RGB (0, 0, 255).
inline constexpr Color clBlue = rgb(0, 0, 255);
/// Mid grey, RGB (128, 128, 128).
inline constexpr Color clGray = rgb(128, 128, 128);
/// White, RGB (255, 255, 255): the fill of a fresh picture.
inline constexpr Color clWhite = rgb(255, 255, 255);

}  // namespace drawing
