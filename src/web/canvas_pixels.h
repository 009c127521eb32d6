// A picture's pixels as a browser's canvas takes them.
#pragma once

#include <cstdint>
#include <vector>

#include "drawing/picture.h"

namespace web {

/// The pixels of a picture in the byte order of a canvas's image data: red, green, blue, alpha
/// (opaque) for each pixel, row by row. Made once for the picture's size and copied into anew
/// after each frame; the bytes never move while it lives.
class CanvasPixels {
 public:
  /// Room for `picture`'s pixels, copied in at once.
  explicit CanvasPixels(const drawing::Picture& picture);

  /// Copies `picture`, of the size given at construction, in.
  void CopyFrom(const drawing::Picture& picture);
  const std::uint8_t* data() const { return bytes_.data(); }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace web
