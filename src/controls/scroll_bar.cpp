#include "controls/scroll_bar.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "controls/focus_frame.h"

namespace controls {

ScrollBar::ScrollBar(int min, int max, int position, QWidget* parent)
    : QScrollBar(Qt::Horizontal, parent) {
  setRange(min, max);
  setValue(position);
  setSingleStep(1);
  setPageStep(1);
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QScrollBar::valueChanged, this, &ScrollBar::OnChange);
}

void ScrollBar::keyPressEvent(QKeyEvent* event) {
  // the keys are handled here so that their direction does not depend on
  // the style or the layout direction
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_PageUp:
      setValue(value() - 1);
      break;
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageDown:
      setValue(value() + 1);
      break;
    case Qt::Key_Home:
      setValue(minimum());
      break;
    case Qt::Key_End:
      setValue(maximum());
      break;
    default:
      QScrollBar::keyPressEvent(event);
      return;
  }
  event->accept();
}

void ScrollBar::paintEvent(QPaintEvent* event) {
  QScrollBar::paintEvent(event);
  // most styles draw no focus on a scroll bar, yet here it is where the keys act
  if (hasFocus()) drawFocusFrame(this);
}

void ScrollBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::MiddleButton) {
    QScrollBar::mousePressEvent(event);
    return;
  }
  // the release needs no such turn: the bar ends a press of either button
  QMouseEvent left(event->type(), event->position(), event->scenePosition(),
                   event->globalPosition(), Qt::LeftButton,
                   (event->buttons() & ~Qt::MiddleButton) | Qt::LeftButton, event->modifiers(),
                   event->pointingDevice());
  QScrollBar::mousePressEvent(&left);
  event->setAccepted(left.isAccepted());
}

}  // namespace controls
