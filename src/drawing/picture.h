// A picture in memory: the pixels a canvas draws on and a window or a page shows.
#pragma once

#include <cstdint>
#include <vector>

#include "drawing/colors.h"

namespace drawing {

/// width x height pixels, rows top to bottom with no gap between them, each pixel a Color laid
/// out as QImage::Format_RGB32, so that a window shows the pixels without converting them.
class Picture {
 public:
  /// A picture of width x height pixels, all `fill`; a size of 0 or below gives an empty one.
  Picture(int width, int height, Color fill = clWhite);

  /// Width, pixels.
  int width() const { return width_; }
  /// Height, pixels.
  int height() const { return height_; }
  /// Whether the picture has no pixels.
  bool empty() const { return pixels_.empty(); }

  /// The first pixel of row 0; row y starts width() pixels after row y - 1.
  Color* data() { return pixels_.data(); }
  const Color* data() const { return pixels_.data(); }

  /// The colour of pixel (x, y), which must lie in the picture.
  Color pixel(int x, int y) const { return pixels_[index(x, y)]; }
  /// Sets pixel (x, y), which must lie in the picture.
  void setPixel(int x, int y, Color color) { pixels_[index(x, y)] = color; }

  bool operator==(const Picture&) const = default;

 private:
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }

  int width_, height_;
  std::vector<Color> pixels_;
};

}  // namespace drawing
