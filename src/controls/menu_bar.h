// A menu bar that the keyboard reaches in every style.
#pragma once

#include <QMenuBar>

namespace controls {

/// A menu bar that F10 or Alt puts the keyboard on (and takes it off again) in every style, on the
/// first command that is enabled. While the keyboard is on it, Left and Right move, Enter runs
/// the command, Escape leaves, and the selected command is highlighted.
class MenuBar : public QMenuBar {
  Q_OBJECT

 public:
  explicit MenuBar(QWidget* parent = nullptr);

  /// Puts the keyboard on the first command that is enabled, or takes it off when it is already
  /// there.
  void toggleKeyboardMode();

 protected:
  void focusInEvent(QFocusEvent* event) override;

 private:
  /// Moves the keyboard from a disabled command to the first enabled one.
  void leaveDisabledCommand();
};

}  // namespace controls
