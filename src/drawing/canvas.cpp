#include "drawing/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <QPainter>

namespace drawing {

namespace {

// a box with its corners in order; 64-bit so that no corner arithmetic can overflow
struct Box {
  std::int64_t left, top, right, bottom;
};

Box ordered_box(int x1, int y1, int x2, int y2) {
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// whether the centre of pixel (x, y) lies in the ellipse inscribed in the box; doubled
// coordinates make pixel centres and the box's centre whole numbers
bool ellipse_covers(const Box& box, std::int64_t x, std::int64_t y) {
  if (x < box.left || x >= box.right || y < box.top || y >= box.bottom) return false;
  const double dx = static_cast<double>(2 * x + 1 - (box.left + box.right));
  const double dy = static_cast<double>(2 * y + 1 - (box.top + box.bottom));
  const double w = static_cast<double>(box.right - box.left);
  const double h = static_cast<double>(box.bottom - box.top);
  return dx * dx * h * h + dy * dy * w * w <= w * w * h * h;
}

// how far pixel `step` of a line `steps` long has moved along a component `delta` long: the
// nearest whole number, halves toward the start. Doubles keep huge lines free of overflow and
// are exact while 2 * step * |delta| stays below 2^53, far beyond any picture.
std::int64_t moved(std::int64_t step, std::int64_t delta, std::int64_t steps) {
  const double share =
      std::floor((2.0 * static_cast<double>(step) * static_cast<double>(std::abs(delta)) +
                  static_cast<double>(steps - 1)) /
                 (2.0 * static_cast<double>(steps)));
  return delta < 0 ? -static_cast<std::int64_t>(share) : static_cast<std::int64_t>(share);
}

}  // namespace

Canvas::Canvas(QImage& image) : image_(&image) {
  // every figure writes 32-bit pixels straight into the rows
  if (!image.isNull() && image.format() != QImage::Format_RGB32) {
    image.convertTo(QImage::Format_RGB32);
  }
}

void Canvas::FillRow(std::int64_t y, std::int64_t x_begin, std::int64_t x_end, QRgb color) {
  if (y < 0 || y >= image_->height()) return;
  x_begin = std::max<std::int64_t>(x_begin, 0);
  x_end = std::min<std::int64_t>(x_end, image_->width());
  if (x_begin >= x_end) return;
  auto* row = reinterpret_cast<QRgb*>(image_->scanLine(static_cast<int>(y)));
  std::fill(row + x_begin, row + x_end, color);
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
  const Box box = ordered_box(x1, y1, x2, y2);
  if (box.left == box.right || box.top == box.bottom) return;
  // the outline is the box's outer ring of pixels; only rows inside the image are visited
  FillRow(box.top, box.left, box.right, pen_.color);
  const std::int64_t first = std::max<std::int64_t>(box.top + 1, 0);
  const std::int64_t last = std::min<std::int64_t>(box.bottom - 1, image_->height());
  for (std::int64_t y = first; y < last; ++y) {
    FillRow(y, box.left, box.left + 1, pen_.color);
    FillRow(y, box.left + 1, box.right - 1, brush_.color);
    FillRow(y, box.right - 1, box.right, pen_.color);
  }
  if (box.bottom - 1 > box.top) FillRow(box.bottom - 1, box.left, box.right, pen_.color);
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
  const Box box = ordered_box(x1, y1, x2, y2);
  const std::int64_t x_first = std::max<std::int64_t>(box.left, 0);
  const std::int64_t x_last = std::min<std::int64_t>(box.right, image_->width());
  const std::int64_t y_first = std::max<std::int64_t>(box.top, 0);
  const std::int64_t y_last = std::min<std::int64_t>(box.bottom, image_->height());
  for (std::int64_t y = y_first; y < y_last; ++y) {
    for (std::int64_t x = x_first; x < x_last; ++x) {
      if (!ellipse_covers(box, x, y)) continue;
      const bool edge = !ellipse_covers(box, x - 1, y) || !ellipse_covers(box, x + 1, y) ||
                        !ellipse_covers(box, x, y - 1) || !ellipse_covers(box, x, y + 1);
      FillRow(y, x, x + 1, edge ? pen_.color : brush_.color);
    }
  }
}

void Canvas::MoveTo(int x, int y) {
  x_ = x;
  y_ = y;
}

void Canvas::LineTo(int x, int y) {
  const std::int64_t dx = std::int64_t{x} - x_, dy = std::int64_t{y} - y_;
  const std::int64_t steps = std::max(std::abs(dx), std::abs(dy));
  const bool x_major = std::abs(dx) >= std::abs(dy);
  const std::int64_t width = std::max(pen_.width, 1);
  const std::int64_t spread = width / 2;

  // only the steps whose major coordinate can touch the image are visited, so a line from
  // far outside costs no more than one across the picture
  const std::int64_t start = x_major ? x_ : y_;
  const std::int64_t extent = x_major ? image_->width() : image_->height();
  const bool forward = (x_major ? dx : dy) >= 0;
  std::int64_t first = 0, last = steps;
  if (forward) {
    first = std::max(first, -width - start);
    last = std::min(last, extent + width - start);
  } else {
    first = std::max(first, start - extent - width + 1);
    last = std::min(last, start + width + 1);
  }

  for (std::int64_t step = first; step < last; ++step) {
    const std::int64_t px = x_ + moved(step, dx, steps);
    const std::int64_t py = y_ + moved(step, dy, steps);
    // a wider pen spreads across the line's direction, centred on it
    if (x_major) {
      const std::int64_t top = std::max<std::int64_t>(py - spread, 0);
      const std::int64_t bottom = std::min<std::int64_t>(py - spread + width, image_->height());
      for (std::int64_t row = top; row < bottom; ++row) FillRow(row, px, px + 1, pen_.color);
    } else {
      FillRow(py, px - spread, px - spread + width, pen_.color);
    }
  }
  x_ = x;
  y_ = y;
}

void Canvas::Draw(int x, int y, const QImage& picture) {
  if (image_->isNull() || picture.isNull()) return;
  // the picture replaces what lies under it; nothing is blended
  QPainter painter(image_);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(x, y, picture);
}

}  // namespace drawing
