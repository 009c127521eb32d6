/*
 * Checks the figures drawn from simulated runs: the ticks at which a share series reaches its
 * marks, and what a result gathers as runs are added with their seeds. The records are built by
 * hand, so each expected number can be worked out on paper.
 */
#include "case_result.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// 10 ticks of 100 % and then 54 % for good: gauge 1 reaches 55 at once, never 50, and its
// one-second mean (30 ticks) only once the last 100 has left the window: 54 + 46/30 > 55
TEST(MixingTicks, ReadsTheGaugeTheGaugesMeetingAndTheOneSecondMean) {
  // Ticks count from 1, so the first 54, at index 10, is tick 11. The first window of 30 holding
  // only 54s spans ticks 11 to 40.
  mixing::ShareSeries shares(10, 100);
  shares.resize(70, 54);
  const mixing::MixingTicks ticks = mixing::mixing_ticks(shares);
  EXPECT_EQ(ticks.gauge_55, 11);
  EXPECT_EQ(ticks.gauge_50, std::nullopt);
  EXPECT_EQ(ticks.second_55, 40);
}

TEST(CaseResult, MeanSharesPerTickOverTheRuns) {
  mixing::CaseResult result;
  mixing::RunRecord first;
  first.shares = {100, 60};
  first.energy_start = first.energy_end = 1;
  mixing::RunRecord second = first;
  second.shares = {80, 40};
  result.add(first, 1);
  result.add(second, 2);
  EXPECT_EQ(result.runs(), 2);
  EXPECT_EQ(result.mean_shares(), (std::vector<double>{90, 50}));
}

TEST(CaseResult, KeepsTheFarthestJumpWithItsSeed) {
  mixing::CaseResult result;
  // The farthest jump comes second, so keeping merely the first or the last would fail.
  for (const auto& [seed, distance] :
       {std::pair{7, 20.0}, std::pair{8, 300.0}, std::pair{9, 40.0}}) {
    mixing::RunRecord record;
    record.energy_start = record.energy_end = 1;
    mixing::FarJump jump;
    jump.move.distance = distance;
    record.far_jumps.push_back(jump);
    result.add(record, static_cast<std::uint64_t>(seed));
  }
  ASSERT_TRUE(result.farthest.has_value());
  EXPECT_EQ(result.farthest->seed, 8u);
  EXPECT_EQ(result.far_jump_distances.size(), 3u);
}

}  // namespace
