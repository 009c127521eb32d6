// What happens when the window has no display to open on.
#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

/// Watches the construction of the QApplication, from its own construction to
/// its destruction. Qt aborts when it reaches no display (DISPLAY unreachable,
/// no Wayland compositor, a platform that cannot start), with advice to
/// reinstall, which is wrong: the guard says instead which display was sought
/// and ends the program with status 1. Qt's warnings meanwhile are withheld,
/// since some of them ("could not load ... even though it was found") mislead
/// as well; they are passed on once the application stands.
class DisplayGuard {
 public:
  DisplayGuard();
  ~DisplayGuard();
  DisplayGuard(const DisplayGuard&) = delete;
  DisplayGuard& operator=(const DisplayGuard&) = delete;
};
