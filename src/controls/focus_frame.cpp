#include "controls/focus_frame.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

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

// Lets its control paint itself, then frames it while it has the focus.
class FocusFramer : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return QObject::eventFilter(watched, event);
    auto* control = static_cast<QWidget*>(watched);
    // the control's own handling, which event filters do not see a second time
    const bool handled = static_cast<QObject*>(control)->event(event);
    if (control->hasFocus()) drawFocusFrame(control);
    return handled;
  }
};

}  // namespace

void drawFocusFrame(QWidget* widget) {
  QPainter painter(widget);
  const QRect outline = widget->rect();
  const int right = outline.right(), bottom = outline.bottom();
  // the four edges one pixel wide; the checkerboard brush alternates along each of them and
  // round the corners
  const QRect edges[] = {{0, 0, outline.width(), 1},
                         {0, bottom, outline.width(), 1},
                         {0, 1, 1, outline.height() - 2},
                         {right, 1, 1, outline.height() - 2}};
  for (const QRect& edge : edges) {
    painter.fillRect(edge, Qt::white);
    painter.fillRect(edge, QBrush(Qt::black, Qt::Dense4Pattern));
  }
}

void frameFocus(QWidget* control) { control->installEventFilter(new FocusFramer(control)); }

void showFocusFromTheStart(QWidget* window) { window->installEventFilter(new FocusShower(window)); }

}  // namespace controls
