// The pixel rows of a canvas's image, fetched once per figure: fetching them
// may copy an image that shares its pixels, so the canvas does it only once.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <QImage>
#include <QRgb>

namespace drawing {

/// Writable rows of a QImage::Format_RGB32 image; every write is cut to the image. Valid until
/// the image is changed by other means.
class Surface {
 public:
  /// The rows of `image`, which must be in QImage::Format_RGB32 (or null).
  explicit Surface(QImage& image)
      : bits_(image.bits()),
        stride_(image.bytesPerLine()),
        width_(image.width()),
        height_(image.height()) {}

  /// Width of the image, pixels.
  std::int64_t width() const { return width_; }
  /// Height of the image, pixels.
  std::int64_t height() const { return height_; }

  /// Sets the pixels x_begin <= x < x_end of row y to `color`.
  void Fill(std::int64_t y, std::int64_t x_begin, std::int64_t x_end, QRgb color) const {
    if (!Clip(y, x_begin, x_end)) return;
    std::fill(Row(y) + x_begin, Row(y) + x_end, color);
  }

  /// Copies the pixels x_begin <= x < x_end of row `from` onto row `to`; a whole copied row
  /// costs far less than filling it pixel by pixel.
  void CopyRow(std::int64_t from, std::int64_t to, std::int64_t x_begin, std::int64_t x_end) const {
    if (from < 0 || from >= height_ || !Clip(to, x_begin, x_end)) return;
    std::memcpy(Row(to) + x_begin, Row(from) + x_begin,
                static_cast<std::size_t>(x_end - x_begin) * sizeof(QRgb));
  }

 private:
  // cuts the span to the image; false when nothing of it is left
  bool Clip(std::int64_t y, std::int64_t& x_begin, std::int64_t& x_end) const {
    x_begin = std::max<std::int64_t>(x_begin, 0);
    x_end = std::min(x_end, width_);
    return y >= 0 && y < height_ && x_begin < x_end;
  }
  QRgb* Row(std::int64_t y) const { return reinterpret_cast<QRgb*>(bits_ + y * stride_); }

  uchar* bits_;
  std::int64_t stride_, width_, height_;
};

}  // namespace drawing
