#include "controls/menu_bar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QShortcut>
#include <QStyleOptionMenuItem>

namespace controls {

namespace {

// The style of the menu bar: that of the application, with keyboard navigation always on, on
// the enabled commands only, and the command under the keyboard highlighted as an open menu is.
class KeyboardMenuStyle : public QProxyStyle {
 public:
  // by name: a proxy left to find its own base takes the style named on the command line, which
  // the program may have replaced
  KeyboardMenuStyle() : QProxyStyle(QApplication::style()->name()) {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_MenuBar_AltKeyNavigation) return 1;
    // Left and Right pass over the commands that cannot run, as F10 does
    if (hint == SH_Menu_AllowActiveAndDisabled) return 0;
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
  // the bar's commands and those of its menus
  connect(this, &QMenuBar::triggered, this, &MenuBar::showWhereTheKeyboardIsLater);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now && now != this && now->window() == window()) control_ = now;
  });
}

void MenuBar::toggleKeyboardMode() {
  // with nowhere else to go, the keyboard stays on the bar
  if (keyboardOnTheBar() && !controlCanTakeTheKeyboard()) return;
  // Qt keeps its keyboard mode to itself and enters it on a tap of Alt, so F10 taps Alt. A key
  // event of Alt itself reports the Alt modifier flipped: pressed, it says Alt is down.
  QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
  QMenuBar::eventFilter(this, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
  QMenuBar::eventFilter(this, &release);
  // the bar may hold the focus already, when the control that had it was disabled meanwhile
  if (hasFocus()) leaveDisabledCommand();
}

bool MenuBar::event(QEvent* event) {
  // a window that was left for another one, an information window say, is active again; its
  // controls are told so, not of the change of activation that the window itself is told of
  if (event->type() == QEvent::WindowActivate) showWhereTheKeyboardIsLater();
  return QMenuBar::event(event);
}

void MenuBar::keyPressEvent(QKeyEvent* event) {
  // with nowhere else to go, the keyboard stays on the bar
  if (event->key() == Qt::Key_Escape && keyboardOnTheBar() && !controlCanTakeTheKeyboard()) {
    event->accept();
    return;
  }
  QMenuBar::keyPressEvent(event);
}

void MenuBar::focusInEvent(QFocusEvent* event) {
  QMenuBar::focusInEvent(event);
  if (event->reason() == Qt::MenuBarFocusReason) leaveDisabledCommand();
}

void MenuBar::leaveDisabledCommand() {
  // Qt starts on the first command even when it is disabled. Right moves on from it as the arrow
  // keys do: a command highlighted by setActiveAction would open every menu that the keys pass.
  if (!activeAction() || activeAction()->isEnabled()) return;
  QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
  QMenuBar::keyPressEvent(&right);
}

void MenuBar::showWhereTheKeyboardIsLater() {
  // the bar tells of a command before the command itself runs
  QMetaObject::invokeMethod(this, &MenuBar::showWhereTheKeyboardIs, Qt::QueuedConnection);
}

bool MenuBar::keyboardOnTheBar() const { return hasFocus() && activeAction(); }

bool MenuBar::controlCanTakeTheKeyboard() const {
  return control_ && control_->isEnabled() && control_->isVisible();
}

void MenuBar::showWhereTheKeyboardIs() {
  // a command that opened a window is looked at again when this one is active again
  if (!isActiveWindow() || QApplication::activePopupWidget() || keyboardOnTheBar()) return;
  // the keyboard is nowhere, or on the bar without a highlighted command: where Qt leaves it when
  // the bar gives it back to a control that was disabled meanwhile
  const QWidget* focus = QApplication::focusWidget();
  if (focus && focus != this) return;
  if (controlCanTakeTheKeyboard()) {
    control_->setFocus(Qt::OtherFocusReason);
  } else {
    toggleKeyboardMode();
  }
}

}  // namespace controls
