// A menu bar that the keyboard reaches in every style.
#pragma once

#include <QMenuBar>

namespace controls {

/// A menu bar that F10 puts the keyboard on (and takes it off again) in every style, as Alt does
/// where the style offers it. While the keyboard is on it, Left and Right move, Enter runs the
/// command, Escape leaves, and the selected command is highlighted.
class MenuBar : public QMenuBar {
  Q_OBJECT

 public:
  explicit MenuBar(QWidget* parent = nullptr);

  /// Puts the keyboard on the first command that is enabled, or takes it off when it is already
  /// there.
  void toggleKeyboardMode();
};

}  // namespace controls
