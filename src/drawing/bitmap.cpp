#include "drawing/bitmap.h"

#include "drawing/colors.h"

namespace drawing {

namespace {

// a fresh QImage holds whatever memory it was given; start from a known colour
QImage white_picture(int width, int height) {
  if (width <= 0 || height <= 0) return QImage();
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(clWhite);
  return picture;
}

}  // namespace

Bitmap::Bitmap(int width, int height) : image_(white_picture(width, height)), canvas_(image_) {}

}  // namespace drawing
