// How assistive technology sees the program's own controls.
#pragma once

namespace controls {

/// Registers the accessible interfaces of the controls with Qt, once per process: the gauge as
/// a progress bar with a value, the picture as a graphic (or nothing, when it is decoration),
/// the static text with a text interface, and the link label as a link with a press action.
/// Call it before the first window is built.
void installAccessibility();

}  // namespace controls
