// A push button whose keyboard focus can always be seen.
#pragma once

#include <QPushButton>

namespace controls {

/// A push button that frames itself while it has the keyboard focus: some styles draw a default
/// button as if it had the focus, so that otherwise nothing tells the two apart.
class PushButton : public QPushButton {
  Q_OBJECT

 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace controls
