// A web address that is opened like a link, by mouse or keyboard.
#pragma once

#include <QLabel>

namespace controls {

/// A label that acts as a link: a left click (press and release over it), Enter or Space while
/// it has the focus, or the press action of assistive technology emit Click. Tab gives it the
/// focus, which it shows with a focus frame; assistive technology sees a link.
class LinkLabel : public QLabel {
  Q_OBJECT

 public:
  explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

 signals:
  /// The user asked to follow the link.
  void Click();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool pressed_ = false;  // a left press began on the label
};

}  // namespace controls
