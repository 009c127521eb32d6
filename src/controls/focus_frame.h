// How the control with the keyboard focus is seen to have it.
#pragma once

class QWidget;

namespace controls {

/// Paints a one-pixel frame of alternate black and white dots round the whole of `widget`, from
/// its paint event. Whatever a style paints beneath it, half of its dots stand out from that by
/// more than 4.5:1; styles' own focus marks may be faint tints, or drawn only once the keyboard
/// has moved the focus, and this one is drawn whenever it is called.
void drawFocusFrame(QWidget* widget);

/// Makes `control`, of one of Qt's own classes, paint the frame of drawFocusFrame over itself
/// while it has the keyboard focus.
void frameFocus(QWidget* control);

/// Makes `window` show its controls' focus from the moment it is shown, as styles otherwise do
/// only once the keyboard has moved the focus (showing the window forgets that it had).
void showFocusFromTheStart(QWidget* window);

}  // namespace controls
