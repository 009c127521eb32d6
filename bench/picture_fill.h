// The floor that a frame's benchmarks set a frame beside: every pixel of a picture written once.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "drawing/colors.h"
#include "drawing/picture.h"

namespace bench {

/// Sets every pixel of `picture` to `color` as fast as it goes: one row filled, the others
/// copied from it.
inline void fill(drawing::Picture& picture, drawing::Color color) {
  const std::size_t width = static_cast<std::size_t>(picture.width());
  drawing::Color* first = picture.data();
  std::fill(first, first + width, color);
  for (int y = 1; y < picture.height(); ++y) {
    std::memcpy(first + y * width, first, width * sizeof(drawing::Color));
  }
}

}  // namespace bench
