#include "controls/timer.h"

namespace controls {

Timer::Timer(int interval_ms, bool enabled, QObject* parent) : QObject(parent) {
  // the coarse default runs a few percent early, which shows as jerky motion
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setInterval(interval_ms);
  connect(&timer_, &QTimer::timeout, this, &Timer::OnTimer);
  setEnabled(enabled);
}

void Timer::setEnabled(bool enabled) {
  // QTimer::start on a running timer would restart its interval
  if (enabled && !timer_.isActive()) timer_.start();
  if (!enabled) timer_.stop();
}

}  // namespace controls
