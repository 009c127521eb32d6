// How the control with the keyboard focus is seen to have it.
#pragma once

class QWidget;

namespace controls {

/// Paints the style's focus frame round the whole of `widget`, from its paint event. Some styles
/// draw it only once the keyboard has moved the focus; this one is drawn whenever it is called.
void drawFocusFrame(QWidget* widget);

/// Makes `window` show its controls' focus from the moment it is shown, as styles otherwise do
/// only once the keyboard has moved the focus (showing the window forgets that it had).
void showFocusFromTheStart(QWidget* window);

}  // namespace controls
