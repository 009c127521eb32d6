// Pixel-exact drawing on a picture: the few figures the frames are made of,
// with the pixel conventions the frames rely on and no antialiasing.
#pragma once

#include <array>
#include <cstdint>

#include "drawing/colors.h"
#include "drawing/picture.h"
#include "drawing/surface.h"

namespace drawing {

/// Draws figures, lines and pictures onto a picture it does not own. Coordinates are pixels,
/// x to the right and y downwards; whatever falls outside the picture is cut.
class Canvas {
 public:
  /// Outline and line settings.
  struct Pen {
    /// Colour of outlines and lines.
    Color color = clBlack;
    /// Width of lines in pixels (below 1 draws as 1); figures are outlined one pixel wide.
    int width = 1;
  };
  /// Fill settings of figures.
  struct Brush {
    /// Colour that fills figures.
    Color color = clWhite;
  };

  /// A canvas on `picture`, which must outlive it. Starts with a black pen one pixel wide, a
  /// white brush and the position (0, 0).
  explicit Canvas(Picture& picture) : picture_(&picture) {}

  /// The pen used by the figures and lines drawn after a change.
  Pen& pen() { return pen_; }
  /// The brush used by the figures drawn after a change.
  Brush& brush() { return brush_; }

  /// Fills the pixels min(x1,x2) <= x < max(x1,x2), min(y1,y2) <= y < max(y1,y2) with the
  /// brush and outlines their outer ring with the pen; a box of zero width or height draws
  /// nothing.
  void Rectangle(int x1, int y1, int x2, int y2);
  /// Draws the ellipse inscribed in the same box as Rectangle: the pixels whose centres lie in
  /// it, together with the box's middle row and column, where the ellipse touches the box's
  /// sides; outlined with the pen where a neighbour is outside and filled with the brush
  /// elsewhere. A 4 x 4 box gives a round dot of 12 pixels with the box's corners left out.
  void Ellipse(int x1, int y1, int x2, int y2);
  /// Sets the position where the next line starts.
  void MoveTo(int x, int y);
  /// Draws a line from the position to (x, y) without its end point, then moves the position
  /// there. A wider pen spreads the line across its direction, centred on it: a 3-pixel
  /// vertical line on x covers columns x - 1 to x + 1. Where the line passes midway between
  /// two pixels, the one nearer the start is drawn.
  void LineTo(int x, int y);
  /// Copies the whole of `graphic` onto the picture with its top-left corner at (x, y).
  void Draw(int x, int y, const Picture& graphic);

 private:
  Picture* picture_;
  Pen pen_;
  Brush brush_;
  int x_ = 0, y_ = 0;  // where the next line starts
  // the rows of the last small ellipse's box, as spans from its left side: a frame draws many
  // dots of one size, and each of their rows is then searched for once, not once a dot
  static constexpr std::int64_t kShapeRows = 16;
  std::int64_t shape_width_ = 0, shape_height_ = 0;
  std::array<Span, kShapeRows> shape_{};
};

}  // namespace drawing
