// An off-screen picture with its own canvas: a frame is composed here and
// copied onto a visible image in one operation.
#pragma once

#include <QImage>

#include "drawing/canvas.h"

namespace drawing {

/// An off-screen picture in QImage::Format_RGB32 with a canvas that draws on it.
class Bitmap {
 public:
  /// A white picture of width x height pixels; a size of 0 or below gives an empty picture.
  Bitmap(int width, int height);

  // the canvas points at this bitmap's own image, so a bitmap stays where it was made
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;

  /// The canvas drawing on this picture, with a fresh canvas's pen, brush and position.
  Canvas& canvas() { return canvas_; }
  /// The picture as drawn so far; copies of it share the pixels until either side changes.
  const QImage& image() const { return image_; }

 private:
  QImage image_;
  Canvas canvas_;
};

}  // namespace drawing
