// A fixed-size picture on a window.
#pragma once

#include <QImage>
#include <QWidget>

namespace controls {

/// Shows a picture of its own size that stays until drawn over; starts white.
class Image : public QWidget {
  Q_OBJECT

 public:
  /// width, height: the picture's size in pixels.
  Image(int width, int height, QWidget* parent = nullptr);

  /// The picture shown; call update() after drawing on it directly.
  QImage& picture() { return picture_; }
  /// Copies the whole of `graphic` onto the picture with its top-left corner
  /// at (x, y) pixels, and shows the result.
  void Draw(int x, int y, const QImage& graphic);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

}  // namespace controls
