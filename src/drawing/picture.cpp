#include "drawing/picture.h"

namespace drawing {

namespace {

// a picture of no width or no height has no pixels at all
int side(int length, int other) { return length > 0 && other > 0 ? length : 0; }

}  // namespace

Picture::Picture(int width, int height, Color fill)
    : width_(side(width, height)),
      height_(side(height, width)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

}  // namespace drawing
