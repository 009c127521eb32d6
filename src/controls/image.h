// A fixed-size picture on a window.
#pragma once

#include <QWidget>

#include "drawing/picture.h"

namespace controls {

/// Shows a picture of its own size that stays until drawn over; starts white. Assistive
/// technology sees a graphic with the widget's accessible name and description, or nothing at
/// all when the picture is marked as decoration.
class Image : public QWidget {
  Q_OBJECT

 public:
  /// width, height: the picture's size in pixels.
  Image(int width, int height, QWidget* parent = nullptr);

  /// The picture shown, drawn on in place; call update() after drawing on it.
  drawing::Picture& picture() { return picture_; }

  /// Marks the picture as decoration that carries no information of its own.
  void setDecoration(bool decoration) { decoration_ = decoration; }
  bool isDecoration() const { return decoration_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  drawing::Picture picture_;
  bool decoration_ = false;
};

}  // namespace controls
