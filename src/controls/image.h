// A fixed-size picture on a window.
#pragma once

#include <QWidget>

#include "drawing/picture.h"

namespace controls {

/// Shows a picture kept and drawn elsewhere, at the picture's size. Assistive technology sees a
/// graphic with the widget's accessible name and description, or nothing at all when the
/// picture is marked as decoration.
class Image : public QWidget {
  Q_OBJECT

 public:
  /// shown: the picture, which must outlive the widget and keep its size; call update() after
  /// drawing on it.
  explicit Image(const drawing::Picture& shown, QWidget* parent = nullptr);

  /// The picture shown.
  const drawing::Picture& picture() const { return picture_; }

  /// Marks the picture as decoration that carries no information of its own.
  void setDecoration(bool decoration) { decoration_ = decoration; }
  bool isDecoration() const { return decoration_; }

 signals:
  /// The picture was clicked or tapped at `at`, a pixel of the picture.
  void Clicked(QPoint at);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  const drawing::Picture& picture_;
  bool decoration_ = false;
};

}  // namespace controls
