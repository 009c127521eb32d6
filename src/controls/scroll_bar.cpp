#include "controls/scroll_bar.h"

#include <QKeyEvent>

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

}  // namespace controls
