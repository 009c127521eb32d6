// The pixel rows of a canvas's picture, with every write cut to the picture.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "drawing/picture.h"

namespace drawing {

/// The pixels begin <= x < end of a row; empty when begin >= end.
struct Span {
  std::int64_t begin, end;
};

/// Writable rows of a picture; every write is cut to the picture. Valid while the picture lives.
class Surface {
 public:
  /// The rows of `picture`.
  explicit Surface(Picture& picture)
      : pixels_(picture.data()), width_(picture.width()), height_(picture.height()) {}

  /// Width of the picture, pixels.
  std::int64_t width() const { return width_; }
  /// Height of the picture, pixels.
  std::int64_t height() const { return height_; }

  /// Sets the pixels x_begin <= x < x_end of row y to `color`.
  void Fill(std::int64_t y, std::int64_t x_begin, std::int64_t x_end, Color color) const {
    if (!Clip(y, x_begin, x_end)) return;
    std::fill(Row(y) + x_begin, Row(y) + x_end, color);
  }

  /// Copies `count` pixels from `source` onto row y from x on; what falls outside is cut.
  void Copy(std::int64_t y, std::int64_t x, const Color* source, std::int64_t count) const {
    std::int64_t x_begin = x, x_end = x + count;
    if (!Clip(y, x_begin, x_end)) return;
    std::memmove(Row(y) + x_begin, source + (x_begin - x),
                 static_cast<std::size_t>(x_end - x_begin) * sizeof(Color));
  }

  /// Copies the pixels x_begin <= x < x_end of row `from` onto every row below it up to `end`,
  /// exclusive; what falls outside is cut. Copying costs far less than filling pixel by pixel,
  /// and whole rows lie end to end, so they go in blocks that double: a few long copies cost
  /// less than many short ones, above all in WebAssembly, where each copy is a call out of the
  /// compiled code. For the same reason a few pixels are copied one by one.
  void CopyRowDown(std::int64_t from, std::int64_t end, std::int64_t x_begin,
                   std::int64_t x_end) const {
    end = std::min(end, height_);
    if (!Clip(from, x_begin, x_end)) return;
    const Color* source = Row(from) + x_begin;
    const std::int64_t count = x_end - x_begin;
    if (count <= kFewPixels) {
      for (std::int64_t y = from + 1; y < end; ++y) {
        Color* target = Row(y) + x_begin;
        for (std::int64_t x = 0; x < count; ++x) target[x] = source[x];
      }
      return;
    }
    if (count < width_) {
      const auto bytes = static_cast<std::size_t>(count) * sizeof(Color);
      for (std::int64_t y = from + 1; y < end; ++y) std::memcpy(Row(y) + x_begin, source, bytes);
      return;
    }
    for (std::int64_t done = 1; from + done < end; done *= 2) {
      const std::int64_t rows = std::min(done, end - from - done);
      std::memcpy(Row(from + done), source,
                  static_cast<std::size_t>(rows * width_) * sizeof(Color));
    }
  }

 private:
  // spans a loop copies faster than a call to memcpy does in WebAssembly (measured with
  // bench/web/step_and_frame.cpp: the speed picture's bars)
  static constexpr std::int64_t kFewPixels = 16;

  // cuts the span to the picture; false when nothing of it is left
  bool Clip(std::int64_t y, std::int64_t& x_begin, std::int64_t& x_end) const {
    x_begin = std::max<std::int64_t>(x_begin, 0);
    x_end = std::min(x_end, width_);
    return y >= 0 && y < height_ && x_begin < x_end;
  }
  Color* Row(std::int64_t y) const { return pixels_ + y * width_; }

  Color* pixels_;
  std::int64_t width_, height_;
};

}  // namespace drawing
