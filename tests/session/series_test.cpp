// A series of runs beside the experiment: its runs are the program's own, and the experiment goes
// on untouched while the series is worked out between its frames.
#include <gtest/gtest.h>

#include "session/session.h"

namespace {

using session::Command;
using session::Session;

constexpr drawing::Color kFace = drawing::rgb(239, 239, 239);
constexpr run::StartSettings kSettings{.seed = 3, .temperature = 8, .red = 1, .yellow = 2};

// the run the program records for `settings` at full speed, `ticks` ticks after Start
measuring::RunRecord recorded(const run::StartSettings& settings, int ticks) {
  // The run is played on a state and session of its own, so nothing from the sessions under test
  // can leak into the expected record.
  gas::SimulationState state;
  Session session(state, settings, kFace, 0);
  session.Run(Command::kStart, 0);
  // Counting begins at 1 because Start itself records tick 0: 10 ticks leave 11 records.
  for (int tick = 1; tick <= ticks; ++tick) session.AnimationTick(tick * run::kTickInterval);
  return session.recording().runs().back();
}

TEST(SessionSeries, ItsRunsAreThoseTheProgramRecordsForTheirSeedsAndTheExperimentGoesOn) {
  // The second session is the control: same settings and same ticks, but no series.
  gas::SimulationState state, alone_state;
  Session session(state, kSettings, kFace, 0), alone(alone_state, kSettings, kFace, 0);
  for (Session* each : {&session, &alone}) each->Run(Command::kStart, 0);
  session.StartSeries(3);
  ASSERT_NE(session.series(), nullptr);
  int tick = 0;
  for (bool going = true; going;) {
    // One slice goes before each frame, and the frame still follows the slice that returns false,
    // so both sessions end on the same tick count.
    going = session.SeriesSlice();
    ++tick;
    for (Session* each : {&session, &alone}) each->AnimationTick(tick * run::kTickInterval);
  }
  EXPECT_EQ(session.series(), nullptr);
  EXPECT_EQ(session.recording().runs().back().ticks, alone.recording().runs().back().ticks);
  EXPECT_EQ(session.vessel(), alone.vessel());

  ASSERT_EQ(session.recording().series().size(), 1u);
  const measuring::SeriesRecord& series = session.recording().series().back();
  ASSERT_EQ(series.runs.size(), 3u);
  for (std::size_t k = 0; k < series.runs.size(); ++k) {
    run::StartSettings settings = kSettings;
    // Seeds count up from the experiment's own: 3, 4, 5.
    settings.seed = 3 + static_cast<std::uint32_t>(k);
    measuring::RunRecord program = recorded(settings, series.runs[k].last_tick());
    // A fresh session numbers its only run 1, so the number is copied over to let the comparison
    // cover everything else.
    program.number = series.runs[k].number;
    EXPECT_EQ(series.runs[k], program) << "seed " << *settings.seed;
  }
}

TEST(SessionSeries, StoppedOrEndedItKeepsTheRunsItHasDone) {
  gas::SimulationState state;
  Session session(state, kSettings, kFace, 0);
  // No Start comes first: a series does not need the experiment to be running.
  session.StartSeries(5);
  while (session.series()->runs().size() < 2) session.SeriesSlice();
  session.StopSeries();
  EXPECT_FALSE(session.SeriesSlice());
  ASSERT_EQ(session.recording().series().size(), 1u);
  EXPECT_EQ(session.recording().series()[0].runs.size(), 2u);
  // The count asked for stays 5 though only two runs were kept.
  EXPECT_EQ(session.recording().series()[0].asked, 5);

  session.StartSeries(5);
  while (session.series()->runs().empty()) session.SeriesSlice();
  // Ending the session files the unfinished series just as stopping it does, after the first one.
  session.End();
  EXPECT_EQ(session.series(), nullptr);
  EXPECT_EQ(session.recording().series().size(), 2u);
  session.StartSeries(5);
  EXPECT_EQ(session.series(), nullptr) << "an ended session starts nothing";
}

}  // namespace
