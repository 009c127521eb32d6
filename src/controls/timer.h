// A timer that is switched on and off like a setting.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "run_control/ticker.h"

namespace controls {

/// A repeating timer whose Enabled setting keeps the phase: switching on a timer that already
/// runs changes nothing, switching on a stopped one starts a fresh interval, switching off drops
/// the part of the interval already run; a late tick is not made up. When a tick is due is the
/// run's own rule (run::Ticker): this timer only wakes when it says.
class Timer : public QObject {
  Q_OBJECT

 public:
  /// interval_ms: milliseconds between ticks; enabled: running from the start.
  Timer(int interval_ms, bool enabled, QObject* parent = nullptr);

  /// Switches the timer on or off (see the class comment for the phase).
  void setEnabled(bool enabled);
  bool isEnabled() const { return ticker_.enabled(); }
  /// Milliseconds between ticks.
  int interval() const { return interval_; }

 signals:
  /// One tick, delivered through the event loop.
  void OnTimer();

 private:
  /// Milliseconds since the timer was made.
  double now() const;
  /// Sleeps until the next tick is due, or for good while switched off.
  void sleep();
  void wake();

  int interval_;
  run::Ticker ticker_;
  QElapsedTimer clock_;
  QTimer alarm_;
};

}  // namespace controls
