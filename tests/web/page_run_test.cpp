#include "web/page_run.h"

#include <cmath>
#include <cstring>

#include <gtest/gtest.h>

namespace {

// the red, green, blue and alpha bytes of pixel (x, y) of a 480-pixel-wide vessel
std::array<int, 4> vessel_pixel(const web::PageRun& page, int x, int y) {
  const std::uint8_t* pixel = page.vessel_rgba() + 4 * (y * 480 + x);
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

bool same_vessel(const web::PageRun& a, const web::PageRun& b) {
  return std::memcmp(a.vessel_rgba(), b.vessel_rgba(), 480 * 240 * 4) == 0;
}

TEST(PageRun, DrawsTheFirstFrameAtOnceInTheCanvasesByteOrder) {
  const web::PageRun page(7, 0);
  // the partition in the face colour, the field black, every pixel opaque
  EXPECT_EQ(vessel_pixel(page, 240, 5), (std::array{239, 239, 239, 255}));
  int black = 0;
  for (int x = 0; x < 480; ++x) black += vessel_pixel(page, x, 0) == std::array{0, 0, 0, 255};
  EXPECT_GT(black, 400);
  EXPECT_EQ(page.gauges(), (views::MixingGauges{100, 0}));
  EXPECT_EQ(page.speeds_rgba()[0], 0);  // the speed picture's black frame
}

TEST(PageRun, SameSeedSameExperimentAndNoSeedAnother) {
  web::PageRun first(42, 0), second(42, 5), other(43, 0), clock(std::nullopt, 0);
  EXPECT_TRUE(same_vessel(first, second));
  EXPECT_FALSE(same_vessel(first, other));
  EXPECT_FALSE(same_vessel(first, clock));
  for (web::PageRun* page : {&first, &second}) {
    page->SetParticleChoice(1, 0);
    page->Command(0, 0);
    page->Advance(40);
  }
  EXPECT_TRUE(same_vessel(first, second));
}

TEST(PageRun, TicksAsTheTimersOfTheRunStateDo) {
  web::PageRun page(1, 1000);
  EXPECT_EQ(page.DueIn(1000), 33);
  EXPECT_EQ(page.Advance(1032), 0);
  EXPECT_EQ(page.Advance(1033), web::kFrameDrawn);
  // the clock starts with Start, a whole second later
  page.Command(0, 1050);
  EXPECT_EQ(page.Advance(2049) & web::kClockChanged, 0);
  EXPECT_EQ(page.Advance(2050) & web::kClockChanged, web::kClockChanged);
  EXPECT_EQ(page.control().simulation().elapsed, 1);
  // paused: nothing runs and nothing is due
  page.Command(1, 2060);
  EXPECT_TRUE(std::isinf(page.DueIn(2060)));
  EXPECT_EQ(page.Advance(9000), 0);
}

TEST(PageRun, DescriptionsAreDueWithAFrameAtMostOnceASecond) {
  web::PageRun page(1, 0);
  int due = 0;
  for (double now = 33; now <= 3000; now += 33) {
    due += (page.Advance(now) & web::kDescriptionsDue) != 0;
  }
  EXPECT_EQ(due, 2);  // at 1023 and at 2046 ms
}

TEST(PageRun, EndedRunNeitherTicksNorTakesCommands) {
  web::PageRun page(1, 0);
  page.End();
  EXPECT_TRUE(std::isinf(page.DueIn(0)));
  page.Command(2, 10);
  page.SetTemperature(8, 10);
  EXPECT_EQ(page.Advance(5000), 0);
  EXPECT_EQ(page.control().temperature(), 4);
  EXPECT_TRUE(page.control().switches().kontynuacja);
}

}  // namespace
