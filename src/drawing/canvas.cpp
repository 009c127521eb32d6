#include "drawing/canvas.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "drawing/surface.h"

namespace drawing {

namespace {

// a box with its corners in order; 64-bit so that no corner arithmetic can overflow
struct Box {
  std::int64_t left, top, right, bottom;
};

Box ordered_box(int x1, int y1, int x2, int y2) {
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// whether pixel (x, y) belongs to the ellipse inscribed in the box: its centre lies in the
// ellipse (doubled coordinates make pixel centres and the box's centre whole numbers), or it
// lies in the middle row or column, which reach the box's sides as the ellipse touches them
// there even where it is thinner than a pixel
bool ellipse_covers(const Box& box, std::int64_t x, std::int64_t y) {
  if (x < box.left || x >= box.right || y < box.top || y >= box.bottom) return false;
  const std::int64_t dx = 2 * x + 1 - (box.left + box.right);
  const std::int64_t dy = 2 * y + 1 - (box.top + box.bottom);
  if (std::abs(dx) <= 1 || std::abs(dy) <= 1) return true;
  const double w = static_cast<double>(box.right - box.left);
  const double h = static_cast<double>(box.bottom - box.top);
  const auto fx = static_cast<double>(dx), fy = static_cast<double>(dy);
  return fx * fx * h * h + fy * fy * w * w <= w * w * h * h;
}

// the pixels of row y that belong to the ellipse inscribed in the box. They are one run,
// symmetric about the box's middle: the ellipse is convex and the middle column is in every
// row. So a binary search finds the run's left end between the box's side and its middle,
// and a row costs the same however wide the box.
Span ellipse_row(const Box& box, std::int64_t y) {
  if (y < box.top || y >= box.bottom || box.left >= box.right) return {0, 0};
  std::int64_t outside = box.left - 1;  // left of the run
  // the middle column, rounded down: 2 x + 1 is within 1 of left + right
  const std::int64_t twice_middle = box.left + box.right - 1;
  std::int64_t inside = twice_middle >= 0 ? twice_middle / 2 : -((1 - twice_middle) / 2);
  while (inside - outside > 1) {
    const std::int64_t x = outside + (inside - outside) / 2;
    (ellipse_covers(box, x, y) ? inside : outside) = x;
  }
  return {inside, box.left + box.right - inside};
}

// how far pixel `step` of a line `steps` long has moved along a component `delta` long: the
// nearest whole number, halves toward the start. Exact in unsigned 64-bit arithmetic, as step
// and |delta| are both below 2^32.
std::int64_t moved(std::int64_t step, std::int64_t delta, std::int64_t steps) {
  // the major component and a standing one need no division
  if (delta == 0) return 0;
  if (delta == steps) return step;
  if (delta == -steps) return -step;
  const std::uint64_t product =
      static_cast<std::uint64_t>(step) * static_cast<std::uint64_t>(std::abs(delta));
  const auto length = static_cast<std::uint64_t>(steps);
  const auto share =
      static_cast<std::int64_t>(product / length + (2 * (product % length) > length ? 1 : 0));
  return delta < 0 ? -share : share;
}

}  // namespace

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
  const Box box = ordered_box(x1, y1, x2, y2);
  if (box.left == box.right || box.top == box.bottom) return;
  const Surface surface(*picture_);
  // the outline is the box's outer ring of pixels
  surface.Fill(box.top, box.left, box.right, pen_.color);
  // the inner rows are alike: the first inside the picture is drawn, the others copied from it;
  // rows outside the picture are never visited
  const std::int64_t first = std::max<std::int64_t>(box.top + 1, 0);
  const std::int64_t last = std::min(box.bottom - 1, surface.height());
  if (first < last) {
    surface.Fill(first, box.left, box.left + 1, pen_.color);
    surface.Fill(first, box.left + 1, box.right - 1, brush_.color);
    surface.Fill(first, box.right - 1, box.right, pen_.color);
    surface.CopyRowDown(first, last, box.left, box.right);
  }
  if (box.bottom - 1 > box.top) surface.Fill(box.bottom - 1, box.left, box.right, pen_.color);
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
  const Box box = ordered_box(x1, y1, x2, y2);
  const std::int64_t width = box.right - box.left, height = box.bottom - box.top;
  // the rows depend only on the box's size, so a small one's are kept for the next ellipse
  const bool small = height <= kShapeRows;
  if (small && (width != shape_width_ || height != shape_height_)) {
    const Box shape{0, 0, width, height};
    for (std::int64_t y = 0; y < height; ++y)
      shape_[static_cast<std::size_t>(y)] = ellipse_row(shape, y);
    shape_width_ = width;
    shape_height_ = height;
  }
  const auto row_at = [&](std::int64_t y) -> Span {
    if (!small) return ellipse_row(box, y);
    if (y < box.top || y >= box.bottom) return {0, 0};
    const Span row = shape_[static_cast<std::size_t>(y - box.top)];
    return {row.begin + box.left, row.end + box.left};
  };

  const Surface surface(*picture_);
  const std::int64_t y_first = std::max<std::int64_t>(box.top, 0);
  const std::int64_t y_last = std::min(box.bottom, surface.height());
  for (std::int64_t y = y_first; y < y_last; ++y) {
    const Span row = row_at(y);
    surface.Fill(y, row.begin, row.end, pen_.color);
    if (pen_.color == brush_.color) continue;
    // the brush fills the pixels whose four neighbours all belong to the ellipse
    const Span above = row_at(y - 1), below = row_at(y + 1);
    surface.Fill(y, std::max({row.begin + 1, above.begin, below.begin}),
                 std::min({row.end - 1, above.end, below.end}), brush_.color);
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

  // only the steps whose major coordinate can touch the picture are visited, so a line from
  // far outside costs no more than one across the picture
  const Surface surface(*picture_);
  const std::int64_t start = x_major ? x_ : y_;
  const std::int64_t extent = x_major ? surface.width() : surface.height();
  const bool forward = (x_major ? dx : dy) >= 0;
  std::int64_t first = 0, last = steps;
  if (forward) {
    first = std::max(first, -width - start);
    last = std::min(last, extent + width - start);
  } else {
    first = std::max(first, start - extent - width + 1);
    last = std::min(last, start + width + 1);
  }

  // a vertical line is one span, the same on every row it crosses
  if (dx == 0 && first < last) {
    const std::int64_t top = std::max<std::int64_t>(forward ? y_ + first : y_ - last + 1, 0);
    const std::int64_t bottom = std::min(forward ? y_ + last : y_ - first + 1, surface.height());
    if (top < bottom) {
      surface.Fill(top, x_ - spread, x_ - spread + width, pen_.color);
      surface.CopyRowDown(top, bottom, x_ - spread, x_ - spread + width);
    }
    x_ = x;
    y_ = y;
    return;
  }
  for (std::int64_t step = first; step < last; ++step) {
    const std::int64_t px = x_ + moved(step, dx, steps);
    const std::int64_t py = y_ + moved(step, dy, steps);
    // a wider pen spreads across the line's direction, centred on it
    if (x_major) {
      const std::int64_t top = std::max<std::int64_t>(py - spread, 0);
      const std::int64_t bottom = std::min(py - spread + width, surface.height());
      for (std::int64_t row = top; row < bottom; ++row) surface.Fill(row, px, px + 1, pen_.color);
    } else {
      surface.Fill(py, px - spread, px - spread + width, pen_.color);
    }
  }
  x_ = x;
  y_ = y;
}

void Canvas::Draw(int x, int y, const Picture& graphic) {
  // the graphic replaces what lies under it, row by row; nothing is blended
  const Surface surface(*picture_);
  for (int row = 0; row < graphic.height(); ++row) {
    const Color* source = graphic.data() + static_cast<std::size_t>(row) * graphic.width();
    surface.Copy(std::int64_t{y} + row, x, source, graphic.width());
  }
}

}  // namespace drawing
