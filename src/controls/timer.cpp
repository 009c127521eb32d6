#include "controls/timer.h"

#include <cmath>

namespace controls {

Timer::Timer(int interval_ms, bool enabled, QObject* parent)
    : QObject(parent), interval_(interval_ms), ticker_(interval_ms) {
  clock_.start();
  // the coarse default wakes a few percent early, and a tick not yet due would cost a wake more
  alarm_.setTimerType(Qt::PreciseTimer);
  alarm_.setSingleShot(true);
  connect(&alarm_, &QTimer::timeout, this, &Timer::wake);
  setEnabled(enabled);
}

void Timer::setEnabled(bool enabled) {
  ticker_.SetEnabled(enabled, now());
  sleep();
}

double Timer::now() const { return static_cast<double>(clock_.nsecsElapsed()) / 1e6; }

void Timer::sleep() {
  if (!ticker_.enabled()) {
    alarm_.stop();
    return;
  }
  // whole milliseconds, rounded up: the tick is due when the alarm rings
  alarm_.start(static_cast<int>(std::ceil(ticker_.DueIn(now()))));
}

void Timer::wake() {
  if (ticker_.Take(now())) emit OnTimer();
  // the tick's handler may have switched the timer off, or on again
  if (!alarm_.isActive()) sleep();
}

}  // namespace controls
