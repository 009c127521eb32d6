#include "controls/timer.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>

namespace {

constexpr int kInterval =
    300;  // ms; wide enough that scheduling noise stays well inside the margins

// milliseconds from `clock`'s start to the timer's next tick, or -1 after 2 s
qint64 ms_to_next_tick(controls::Timer& timer, const QElapsedTimer& clock) {
  qint64 at = -1;
  auto connection =
      QObject::connect(&timer, &controls::Timer::OnTimer, [&] { at = clock.elapsed(); });
  if (!QTest::qWaitFor([&] { return at >= 0; }, 2000)) return -1;
  QObject::disconnect(connection);
  return at;
}

TEST(Timer, SwitchingOnARunningTimerKeepsItsPhase) {
  controls::Timer timer(kInterval, true);
  QElapsedTimer clock;
  clock.start();
  QTest::qWait(kInterval / 2);
  timer.setEnabled(true);
  // a restart would put the tick at 1.5 intervals
  EXPECT_LT(ms_to_next_tick(timer, clock), kInterval + kInterval / 4);
}

TEST(Timer, SwitchingOnAStoppedTimerStartsAFreshInterval) {
  controls::Timer timer(kInterval, true);
  QTest::qWait(kInterval / 2);
  timer.setEnabled(false);
  EXPECT_FALSE(timer.isEnabled());
  QElapsedTimer clock;
  clock.start();
  timer.setEnabled(true);
  // the half interval run before switching off is dropped
  EXPECT_GE(ms_to_next_tick(timer, clock), kInterval - kInterval / 10);
}

TEST(Timer, ASwitchedOffTimerDoesNotTick) {
  controls::Timer timer(50, false);
  int ticks = 0;
  QObject::connect(&timer, &controls::Timer::OnTimer, [&] { ++ticks; });
  QTest::qWait(200);
  EXPECT_EQ(ticks, 0);
  timer.setEnabled(true);
  timer.setEnabled(false);
  QTest::qWait(200);
  EXPECT_EQ(ticks, 0);
}

}  // namespace
