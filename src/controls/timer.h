// A timer that is switched on and off like a setting.
#pragma once

#include <QObject>
#include <QTimer>

namespace controls {

/// A repeating timer whose Enabled setting keeps the phase: switching on a
/// timer that already runs changes nothing, switching on a stopped one starts a
/// fresh interval, switching off drops the part of the interval already run.
class Timer : public QObject {
  Q_OBJECT

 public:
  /// interval_ms: milliseconds between ticks; enabled: running from the start.
  Timer(int interval_ms, bool enabled, QObject* parent = nullptr);

  /// Switches the timer on or off (see the class comment for the phase).
  void setEnabled(bool enabled);
  bool isEnabled() const { return timer_.isActive(); }
  /// Milliseconds between ticks.
  int interval() const { return timer_.interval(); }

 signals:
  /// One tick, delivered through the event loop.
  void OnTimer();

 private:
  QTimer timer_;
};

}  // namespace controls
