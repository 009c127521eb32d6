// A horizontal scroll bar for choosing a small whole number.
#pragma once

#include <QScrollBar>

namespace controls {

/// A horizontal scroll bar that takes keyboard focus, moves by 1 for arrow and
/// page keys (Left, Up and Page Up lower; Right, Down and Page Down raise) and
/// goes to its ends on Home and End, and shows the focus with a focus frame. A middle click acts
/// as a left one: on the track it moves by 1, where styles would jump to the place clicked.
/// OnChange fires at every new position, also at each one reached while dragging, and never when
/// the position stays.
class ScrollBar : public QScrollBar {
  Q_OBJECT

 public:
  ScrollBar(int min, int max, int position, QWidget* parent = nullptr);

  /// The current position, min..max.
  int Position() const { return value(); }

 signals:
  /// The position has changed.
  void OnChange();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace controls
