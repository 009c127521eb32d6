#include "run_control/ticker.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

// the ticks taken when the owner looks at the given times, in milliseconds
std::vector<double> ticks_at(run::Ticker& ticker, std::initializer_list<double> times) {
  std::vector<double> taken;
  for (double now : times) {
    if (ticker.Take(now)) taken.push_back(now);
  }
  return taken;
}

TEST(Ticker, FirstTickComesAWholeIntervalAfterSwitchingOn) {
  run::Ticker ticker(100);
  EXPECT_FALSE(ticker.Take(500));
  EXPECT_TRUE(std::isinf(ticker.DueIn(0)));
  ticker.SetEnabled(true, 30);
  EXPECT_EQ(ticker.DueIn(50), 80);
  EXPECT_EQ(ticks_at(ticker, {129, 130, 131, 229, 230}), (std::vector<double>{130, 230}));
}

TEST(Ticker, SwitchedOnWhileOnKeepsItsPhase) {
  run::Ticker ticker(1000);
  ticker.SetEnabled(true, 0);
  ticker.SetEnabled(true, 600);
  EXPECT_EQ(ticker.DueIn(600), 400);
  EXPECT_TRUE(ticker.Take(1000));
}

TEST(Ticker, SwitchedOffDropsThePartRunAndAFreshIntervalFollows) {
  run::Ticker ticker(1000);
  ticker.SetEnabled(true, 0);
  ticker.SetEnabled(false, 900);
  EXPECT_FALSE(ticker.Take(1000));
  ticker.SetEnabled(true, 1500);
  EXPECT_EQ(ticks_at(ticker, {2000, 2499, 2500}), (std::vector<double>{2500}));
}

TEST(Ticker, LateTickIsNotMadeUp) {
  run::Ticker ticker(33);
  ticker.SetEnabled(true, 0);
  // a little late keeps the phase; whole intervals late start afresh from the late tick
  EXPECT_EQ(ticks_at(ticker, {40, 66, 200, 201, 232, 233}),
            (std::vector<double>{40, 66, 200, 233}));
  EXPECT_EQ(ticker.DueIn(233), 33);
}

}  // namespace
