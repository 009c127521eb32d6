// The frame that shows which control has the keyboard focus.
#pragma once

class QWidget;

namespace controls {

/// Paints the style's focus frame round the whole of `widget`, from its paint event. Some styles
/// draw it only once the keyboard has moved the focus; this one is drawn whenever it is called.
void drawFocusFrame(QWidget* widget);

}  // namespace controls
