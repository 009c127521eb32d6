// What happens when the window has no display to open on.
#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QtGlobal>

/// Watches the construction of the QApplication, from its own construction to
/// its destruction. Qt aborts when it reaches no display (DISPLAY unreachable,
/// no Wayland compositor, a platform that cannot start), with advice to
/// reinstall, which is wrong: the guard says instead which display was sought,
/// or, when the platform asked for has no plugin, which platforms there are, and
/// ends the program with status 1. Qt's warnings meanwhile are withheld, since
/// some of them ("could not load ... even though it was found") mislead as
/// well; they are passed on once the application stands.
class DisplayGuard {
 public:
  /// Reads the platform asked for from `arguments` (the program's, as
  /// QCoreApplication::arguments() gives them) and the environment, and words
  /// its messages in the language of the translators installed now, while a
  /// QCoreApplication stands; the QApplication has none yet when it fails.
  explicit DisplayGuard(const QStringList& arguments);
  ~DisplayGuard();
  DisplayGuard(const DisplayGuard&) = delete;
  DisplayGuard& operator=(const DisplayGuard&) = delete;
};
