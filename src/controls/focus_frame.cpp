#include "controls/focus_frame.h"

#include <QEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace controls {

namespace {

// Marks its window, each time it is shown, as one where the keyboard has moved the focus.
class FocusShower : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      static_cast<QWidget*>(watched)->setAttribute(Qt::WA_KeyboardFocusChange);
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void drawFocusFrame(QWidget* widget) {
  QStylePainter painter(widget);
  QStyleOptionFocusRect frame;
  frame.initFrom(widget);
  frame.state |= QStyle::State_KeyboardFocusChange;
  frame.backgroundColor = widget->palette().color(widget->backgroundRole());
  painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
}

void showFocusFromTheStart(QWidget* window) { window->installEventFilter(new FocusShower(window)); }

}  // namespace controls
