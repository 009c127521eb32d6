// A menu bar that the keyboard reaches in every style.
#pragma once

#include <QMenuBar>
#include <QPointer>

namespace controls {

/// A menu bar that F10 or Alt puts the keyboard on (and takes it off again) in every style, on the
/// first command that is enabled. While the keyboard is on it, Left and Right move, Enter runs
/// the command, Escape leaves, and the selected command is highlighted. After each command, and
/// whenever its window is active again, the keyboard is where it can be seen: on the control of
/// the window that last had it, or, when that control is disabled, on the bar with a command
/// highlighted, which Escape and F10 then do not leave.
class MenuBar : public QMenuBar {
  Q_OBJECT

 public:
  explicit MenuBar(QWidget* parent = nullptr);

  /// Puts the keyboard on the first command that is enabled, or takes it off when it is already
  /// there.
  void toggleKeyboardMode();

 protected:
  bool event(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  /// Moves the keyboard from a disabled command to the first enabled one.
  void leaveDisabledCommand();
  /// Whether the keyboard is on the bar, with a command highlighted.
  bool keyboardOnTheBar() const;
  /// Whether the window's control that last had the keyboard can take it again.
  bool controlCanTakeTheKeyboard() const;
  /// Gives the keyboard back to the last control that had it, or to the bar when that control
  /// is disabled, unless it is somewhere that shows already.
  void showWhereTheKeyboardIs();
  /// Calls showWhereTheKeyboardIs once the current command has done its work.
  void showWhereTheKeyboardIsLater();

  QPointer<QWidget> control_;  // the window's control that last had the focus
};

}  // namespace controls
