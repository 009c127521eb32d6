/*
 * Paints the button first, so that the focus frame lands on top.
 */
#include "controls/push_button.h"

#include "controls/focus_frame.h"

namespace controls {

void PushButton::paintEvent(QPaintEvent* event) {
  QPushButton::paintEvent(event);
  if (hasFocus()) drawFocusFrame(this);
}

}  // namespace controls
