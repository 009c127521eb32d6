/*
 * Drives a recording through Begin, Record and End and checks what it keeps: a bounded list of
 * runs, a bounded number of ticks in each, and nothing outside a run. Begin supplies tick 0
 * itself, so Record adds the ticks from 1 on.
 */
#include "measuring/recording.h"

#include <gtest/gtest.h>

#include "runs.h"

namespace {

using measuring::Recording;
using measuring_test::record;
using measuring_test::tick;

TEST(Recording, KeepsTheLastTwentyRunsNumberedSinceTheStart) {
  Recording recording;
  for (int run = 1; run <= 23; ++run) record(recording, {4, 76, 7}, {100, 90});
  ASSERT_EQ(recording.runs().size(), Recording::kMaxRuns);
  // Runs 1 to 3 were dropped to make room, and the others keep their numbers.
  EXPECT_EQ(recording.runs().front().number, 4);
  EXPECT_EQ(recording.runs().back().number, 23);
  EXPECT_FALSE(recording.running());
}

TEST(Recording, TheCurrentRunIsNeverTheOneDropped) {
  Recording recording;
  for (int run = 1; run <= 20; ++run) record(recording, {4, 76, 1}, {100});
  // The list is already full, so beginning run 21 has to push out the oldest run.
  recording.Begin({8, 152, 2}, tick(100));
  recording.Record(tick(97));
  EXPECT_EQ(recording.runs().size(), Recording::kMaxRuns);
  EXPECT_EQ(recording.runs().back().number, 21);
  EXPECT_EQ(recording.runs().back().ticks, (std::vector{tick(100), tick(97)}));
  EXPECT_TRUE(recording.running());
}

TEST(Recording, ARunLongerThanThirtyMinutesKeepsItsFirstThirtyAndIsMarkedCut) {
  Recording recording;
  recording.Begin({2, 76, 1}, tick(100));
  for (int i = 0; i < Recording::kMaxTicks + 100; ++i) recording.Record(tick(50 + i % 7));
  const measuring::RunRecord& run = recording.runs().back();
  EXPECT_EQ(run.ticks.size(), static_cast<std::size_t>(Recording::kMaxTicks));
  // Tick 0 counts towards the limit, so the last tick's index is one less than the size: 54545 *
  // 33 ms = 1,799,985 ms.
  EXPECT_EQ(measuring::tick_milliseconds(run.last_tick()), 1'799'985);  // 30 min less 15 ms
  EXPECT_TRUE(run.cut);
  // memory: four bytes a tick
  EXPECT_EQ(sizeof(measuring::TickRecord), 4u);
}

TEST(Recording, NothingIsRecordedBetweenRuns) {
  Recording recording;
  recording.Record(tick(50));
  EXPECT_TRUE(recording.runs().empty());
  record(recording, {4, 76, 1}, {100, 80});
  // An ignored tick must leave the revision alone too, not just the ticks.
  const std::uint64_t revision = recording.revision();
  recording.Record(tick(50));
  EXPECT_EQ(recording.runs().back().ticks.size(), 2u);
  EXPECT_EQ(recording.revision(), revision);
}

TEST(RunRecord, FirstTickAtOrBelowAThreshold) {
  Recording recording;
  record(recording, {4, 76, 1}, {100, 80, 56, 55, 60, 50, 49});
  const measuring::RunRecord& run = recording.runs().back();
  // The first crossing counts even though the share climbs back to 60 at tick 4.
  EXPECT_EQ(run.first_tick_at_or_below(55), 3);
  EXPECT_EQ(run.first_tick_at_or_below(50), 5);
  EXPECT_EQ(run.first_tick_at_or_below(40), std::nullopt);
  EXPECT_EQ(run.first_tick_at_or_below(100), 0);
}

}  // namespace
