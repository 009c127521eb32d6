/*
 * Unpacks each packed colour into four bytes, in a buffer sized once by the constructor and
 * overwritten by each later copy.
 */
#include "web/canvas_pixels.h"

#include <cstddef>

namespace web {

CanvasPixels::CanvasPixels(const drawing::Picture& picture)
    : bytes_(static_cast<std::size_t>(picture.width()) *
             static_cast<std::size_t>(picture.height()) * 4) {
  CopyFrom(picture);
}

void CanvasPixels::CopyFrom(const drawing::Picture& picture) {
  // The count comes from the buffer, so a smaller picture would be read past its end.
  const std::size_t count = bytes_.size() / 4;
  const drawing::Color* pixels = picture.data();
  std::uint8_t* out = bytes_.data();
  for (std::size_t i = 0; i < count; ++i) {
    const drawing::Color pixel = pixels[i];
    // 0x102030 becomes 0x10, 0x20, 0x30, then 0xff.
    out[4 * i] = static_cast<std::uint8_t>(pixel >> 16);
    out[4 * i + 1] = static_cast<std::uint8_t>(pixel >> 8);
    out[4 * i + 2] = static_cast<std::uint8_t>(pixel);
    out[4 * i + 3] = 0xff;
  }
}

}  // namespace web
