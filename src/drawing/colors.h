// The colours the program paints with, as 32-bit RGB values of QImage.
#pragma once

#include <QRgb>

namespace drawing {

/// Black, RGB (0, 0, 0): the vessel's field, frames, lines and the curve.
inline constexpr QRgb clBlack = qRgb(0, 0, 0);
/// Pure red, RGB (255, 0, 0): the red gas and the histogram bars.
inline constexpr QRgb clRed = qRgb(255, 0, 0);
/// Pure yellow, RGB (255, 255, 0): the yellow gas.
inline constexpr QRgb clYellow = qRgb(255, 255, 0);
/// Pure blue, RGB (0, 0, 255).
inline constexpr QRgb clBlue = qRgb(0, 0, 255);
/// Mid grey, RGB (128, 128, 128).
inline constexpr QRgb clGray = qRgb(128, 128, 128);
/// White, RGB (255, 255, 255): the fill of a fresh canvas and bitmap.
inline constexpr QRgb clWhite = qRgb(255, 255, 255);

/// The button-face colour of the running application's palette (QPalette::Button), read anew
/// on each call so that it follows the palette; needs a QGuiApplication.
QRgb clBtnFace();

}  // namespace drawing
