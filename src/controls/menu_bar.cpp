#include "controls/menu_bar.h"

#include <QKeyEvent>
#include <QProxyStyle>
#include <QShortcut>
#include <QStyleOptionMenuItem>

namespace controls {

namespace {

// The style of the menu bar: that of the application, with keyboard navigation always on and
// the command under the keyboard highlighted as an open menu is.
class KeyboardMenuStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_MenuBar_AltKeyNavigation) return 1;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    // the bar holds the focus only while the keyboard is on it; a mouse never gives it the focus
    if (element == CE_MenuBarItem && item && widget && widget->hasFocus() &&
        (item->state & State_Selected)) {
      QStyleOptionMenuItem selected = *item;
      selected.state |= State_Sunken;
      QProxyStyle::drawControl(element, &selected, painter, widget);
      return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }
};

}  // namespace

MenuBar::MenuBar(QWidget* parent) : QMenuBar(parent) {
  auto* style = new KeyboardMenuStyle;
  style->setParent(this);
  setStyle(style);
  auto* f10 = new QShortcut(Qt::Key_F10, parent ? parent : this);
  connect(f10, &QShortcut::activated, this, &MenuBar::toggleKeyboardMode);
}

void MenuBar::toggleKeyboardMode() {
  // Qt keeps its keyboard mode to itself and enters it on a tap of Alt, so F10 taps Alt. A key
  // event of Alt itself reports the Alt modifier flipped: pressed, it says Alt is down.
  QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
  QMenuBar::eventFilter(this, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
  QMenuBar::eventFilter(this, &release);
  // the bar may hold the focus already, when the control that had it was disabled meanwhile
  if (hasFocus()) leaveDisabledCommand();
}

void MenuBar::focusInEvent(QFocusEvent* event) {
  QMenuBar::focusInEvent(event);
  if (event->reason() == Qt::MenuBarFocusReason) leaveDisabledCommand();
}

void MenuBar::leaveDisabledCommand() {
  // Qt starts on the first command even when it is disabled; start on one that can be run
  if (!activeAction() || activeAction()->isEnabled()) return;
  for (QAction* command : actions()) {
    if (command->isEnabled() && command->isVisible() && !command->isSeparator()) {
      setActiveAction(command);
      return;
    }
  }
}

}  // namespace controls
