#include "run_record.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "gas/measurements.h"
#include "gas/random_source.h"
#include "program_run.h"

namespace {

// two particles side by side after the first free flight, (100, 100) and (106, 100): particle 1
// moves down at 50 and particle 2 up at 50, and particle 2 closes in sideways at `closing`.
// The back-off time is the overlap, 2 pixels, over the closing rate.
gas::SimulationState passing_pair(double closing) {
  gas::SimulationState state;
  state.box_width = 480;
  state.box_height = 240;
  state.n_particles = 2;
  state.n_half = 1;
  state.particle_size = 4;
  state.speed_limit = 480;
  state.time_step = 0.03;
  state.partition_removed = true;
  state.particles[1] = {100, 100 - 50 * 0.03, 0, 50};
  state.particles[2] = {106 + closing * 0.03, 100 + 50 * 0.03, -closing, -50};
  return state;
}

struct Pair {
  const char* name;
  double closing;
  bool far;
};

void PrintTo(const Pair& c, std::ostream* out) { *out << c.name; }

class RecordRun : public testing::TestWithParam<Pair> {};

TEST_P(RecordRun, FindsTheFarJumpOfASlowlyClosingPair) {
  const Pair& c = GetParam();
  const mixing::RunRecord record = mixing::record_run(passing_pair(c.closing), {1, 0, 1});
  if (!c.far) {
    EXPECT_TRUE(record.far_jumps.empty());
    return;
  }
  ASSERT_EQ(record.far_jumps.size(), 2u);
  for (const mixing::FarJump& jump : record.far_jumps) {
    EXPECT_EQ(jump.tick, 1);
    EXPECT_GT(jump.move.distance, 50) << jump.particle;
  }
  EXPECT_EQ(record.far_jumps[0].particle, 1);
  EXPECT_EQ(record.far_jumps[1].particle, 2);
}

// closing at 0.1 backs the pair off along 20 units of model time; at 200 along 0.01, a third
// of the step
INSTANTIATE_TEST_SUITE_P(Cases, RecordRun,
                         testing::Values(Pair{"SlowlyClosing", 0.1, true},
                                         Pair{"FastClosing", 200, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RecordRun, RecordsGaugeOneEveryTickAndKeepsTheEnergy) {
  gas::SeededRandom random(3);
  const gas::SimulationState state = mixing::started_state(76, 4, random);
  const mixing::RunRecord record = mixing::record_run(state, {60, 20, 10});
  ASSERT_EQ(record.shares.size(), 60u);
  EXPECT_EQ(record.particle_ticks, 60 * 76);
  // snapshots at ticks 30, 40, 50 and 60
  EXPECT_EQ(record.speed_samples, 4 * 76);
  // the gases have barely started to mix one tick after Start
  EXPECT_GE(record.shares.front(), 90);
  EXPECT_NEAR(record.energy_end / record.energy_start, 1, 1e-12);
}

TEST(RecordRun, SamplesTheEarlySpeedsRightAfterTheRebuild) {
  gas::SeededRandom random(4);
  const gas::SimulationState state = mixing::started_state(76, 4, random);
  const mixing::RunRecord record = mixing::record_run(state, {40, 40, 10});
  const gas::SpeedHistogram initial = gas::speed_histogram(state);
  EXPECT_EQ(record.early[0].counts[7], initial.counts[7]);
  EXPECT_EQ(record.early[0].beyond, initial.beyond);
  long sampled = record.early[1].beyond;
  for (const long count : record.early[1].counts) sampled += count;
  EXPECT_EQ(sampled, 76);  // tick 30
  long later = record.early[2].beyond;
  for (const long count : record.early[2].counts) later += count;
  EXPECT_EQ(later, 0);  // tick 90 lies beyond the run
}

}  // namespace
