#include "controls/focus_frame.h"

#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace controls {

void drawFocusFrame(QWidget* widget) {
  QStylePainter painter(widget);
  QStyleOptionFocusRect frame;
  frame.initFrom(widget);
  frame.state |= QStyle::State_KeyboardFocusChange;
  frame.backgroundColor = widget->palette().color(widget->backgroundRole());
  painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
}

}  // namespace controls
