#include "session/session.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "drawing/colors.h"
#include "measuring/spreadsheet.h"
#include "session/timers.h"
#include "text/table_catalog.h"

namespace {

using session::Command;
using session::Session;

constexpr drawing::Color kFace = drawing::rgb(239, 239, 239);

// a session on a state of its own, driven by one timer as the page drives it
struct Experiment {
  explicit Experiment(std::optional<std::uint32_t> seed, double now = 0)
      : session(state, {seed}, kFace, now), timers(session, now) {}
  // a command, after which the timers follow the run
  int Run(Command command, double now) {
    const int changes = session.Run(command, now);
    timers.Follow(session, now);
    return changes;
  }
  int Advance(double now) { return timers.Advance(session, now); }

  gas::SimulationState state;
  Session session;
  session::Timers timers;
};

TEST(Session, DrawsTheFirstFrameAtOnceAndDescribesIt) {
  const Experiment experiment(7);
  const Session& session = experiment.session;
  // the partition in the face colour over the black field
  EXPECT_EQ(session.vessel().pixel(240, 5), kFace);
  EXPECT_EQ(session.vessel().pixel(0, 0) == drawing::clBlack ||
                session.vessel().pixel(479, 239) == drawing::clBlack,
            true);
  EXPECT_EQ(session.speeds().pixel(0, 0), drawing::clBlack);  // the speed picture's frame
  EXPECT_EQ(session.gauges(), (views::MixingGauges{100, 0}));
  const views::FrameFacts& facts = session.frame_facts();
  EXPECT_FALSE(facts.partition_removed);
  EXPECT_EQ(facts.halves.red_left, 38);
  EXPECT_EQ(facts.halves.yellow_right, 38);
  EXPECT_EQ(facts.speeds.curve_peak_speed, 62);
  EXPECT_EQ(session.seed(), 7u);
}

TEST(Session, SameSeedSameExperimentAndNoSeedAnother) {
  Experiment first(42, 0), second(42, 5), other(43, 0), clock(std::nullopt, 0);
  EXPECT_EQ(first.session.vessel(), second.session.vessel());
  EXPECT_NE(first.session.vessel(), other.session.vessel());
  EXPECT_NE(first.session.vessel(), clock.session.vessel());
  for (Experiment* experiment : {&first, &second}) {
    experiment->session.SetParticleChoice(1);
    experiment->Run(Command::kStart, 0);
    experiment->Advance(40);
  }
  EXPECT_EQ(first.session.vessel(), second.session.vessel());
  EXPECT_EQ(first.state.n_particles, 152);
}

TEST(Session, TicksAsTheTimersOfTheRunStateDo) {
  Experiment experiment(1, 1000);
  Session& session = experiment.session;
  EXPECT_EQ(experiment.timers.DueIn(1000), 33);
  EXPECT_EQ(experiment.Advance(1032), 0);
  EXPECT_EQ(experiment.Advance(1033) & session::kFrameDrawn, session::kFrameDrawn);
  // the clock starts with Start, a whole second later
  experiment.Run(Command::kStart, 1050);
  EXPECT_EQ(experiment.Advance(2049) & session::kClockChanged, 0);
  EXPECT_EQ(experiment.Advance(2050) & session::kClockChanged, session::kClockChanged);
  EXPECT_EQ(session.simulation().elapsed, 1);
  // paused: nothing runs and nothing is due
  experiment.Run(Command::kPauza, 2060);
  EXPECT_TRUE(std::isinf(experiment.timers.DueIn(2060)));
  EXPECT_EQ(experiment.Advance(9000), 0);
}

TEST(Session, AFrontEndsOwnTimerTicksOnlyWhileItsSwitchIsOn) {
  Experiment experiment(1);
  Session& session = experiment.session;
  const drawing::Picture first = session.vessel();
  EXPECT_EQ(session.ClockTick(), 0);  // the clock runs from Start on
  EXPECT_EQ(experiment.state.elapsed, 0);
  session.Run(Command::kPauza, 0);
  EXPECT_EQ(session.AnimationTick(33), 0);
  EXPECT_EQ(session.vessel(), first);
  session.Run(Command::kStart, 40);
  EXPECT_EQ(session.ClockTick(), session::kClockChanged);
  EXPECT_EQ(experiment.state.elapsed, 1);
  session.Run(Command::kKontynuacja, 50);
  EXPECT_NE(session.AnimationTick(83) & session::kFrameDrawn, 0);
  EXPECT_NE(session.vessel(), first);
}

// When the pictures' descriptions are due: with a frame at most once a second while the gas
// moves, at once with Pauza, and with the first frame that shows a new state or the partition
// gone.
struct DescriptionCase {
  const char* name;
  std::vector<Command> commands;  // at 500 ms, after the frames up to then
  std::vector<int> due;           // the times of the frames (and commands) that are due, ms
};

void PrintTo(const DescriptionCase& c, std::ostream* os) { *os << c.name; }

class DescriptionsDue : public testing::TestWithParam<DescriptionCase> {};

TEST_P(DescriptionsDue, WhenWhatThePicturesShowChanges) {
  Experiment experiment(1, 0);
  std::vector<int> due;
  bool commanded = false;
  for (int now = 33; now <= 2500; now += 33) {
    if (now > 500 && !commanded) {
      commanded = true;
      for (Command command : GetParam().commands) {
        if (experiment.Run(command, 500) & session::kDescriptionsDue) due.push_back(500);
      }
    }
    if (experiment.Advance(now) & session::kDescriptionsDue) due.push_back(now);
  }
  EXPECT_EQ(due, GetParam().due);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, DescriptionsDue,
    testing::Values(DescriptionCase{"Animating", {}, {1023, 2046}},
                    DescriptionCase{"Start", {Command::kStart}, {528, 1551}},
                    DescriptionCase{"Pauza", {Command::kPauza}, {500}},
                    DescriptionCase{"PauzaThenKontynuacja",
                                    {Command::kPauza, Command::kKontynuacja},
                                    {500, 1518}},
                    DescriptionCase{"Restart", {Command::kStart, Command::kRestart}, {528, 1551}}),
    [](const testing::TestParamInfo<DescriptionCase>& info) { return info.param.name; });

TEST(Session, ASettingIsDescribedWithTheFrameThatShowsIt) {
  Experiment experiment(1, 0);
  Session& session = experiment.session;
  experiment.Run(Command::kPauza, 0);
  // paused before Start: the new state is built but not drawn, and the picture and its
  // description stay as they were
  const views::FrameFacts shown = session.frame_facts();
  EXPECT_EQ(session.SetParticleChoice(1), 0);
  EXPECT_EQ(session.frame_facts(), shown);
  experiment.Run(Command::kKontynuacja, 20);
  const int changes = experiment.Advance(53);
  EXPECT_NE(changes & session::kDescriptionsDue, 0);
  EXPECT_EQ(session.frame_facts().halves.red_left, 76);
}

TEST(Session, PauzaRightAfterStartDescribesThePictureStillShowingThePartition) {
  Experiment experiment(1, 0);
  Session& session = experiment.session;
  session.Run(Command::kStart, 10);
  EXPECT_NE(session.Run(Command::kPauza, 20) & session::kDescriptionsDue, 0);
  EXPECT_FALSE(session.frame_facts().partition_removed);
  EXPECT_EQ(session.vessel().pixel(240, 5), kFace);
}

// Runs as the session records them: each from Start to what ends it, Pauza and Kontynuacja
// within one, every tick a frame drawn with the gauges as shown.
TEST(Session, RecordsEachRunFromStartToWhatEndsIt) {
  Experiment experiment(2024, 0);
  Session& session = experiment.session;
  double now = 0;
  const auto ticks = [&](int count) {
    for (int i = 0; i < count; ++i) session.AnimationTick(now += 33);
  };
  ticks(5);  // before Start nothing is recorded
  session.Run(Command::kStart, now);
  ticks(10);
  session.Run(Command::kPauza, now);
  session.Run(Command::kKontynuacja, now);
  ticks(4);
  EXPECT_EQ(session.gauges().gauge1, session.recording().runs().back().ticks.back().gauge1);
  session.Run(Command::kRestart, now);
  ticks(3);
  session.SetTemperature(7);
  session.SetParticleChoice(1);
  session.Run(Command::kStart, now);
  ticks(6);
  session.Run(Command::kRestart, now);
  session.Run(Command::kStart, now);
  ticks(2);
  session.End();
  ticks(2);

  const auto& runs = session.recording().runs();
  ASSERT_EQ(runs.size(), 3u);
  const std::vector<std::pair<measuring::RunSettings, std::size_t>> expected = {
      {{4, 76, 2024}, 1 + 10 + 4}, {{7, 152, 2024}, 1 + 6}, {{7, 152, 2024}, 1 + 2}};
  for (std::size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i].number, static_cast<int>(i) + 1);
    EXPECT_EQ(runs[i].settings, expected[i].first) << i;
    EXPECT_EQ(runs[i].ticks.size(), expected[i].second) << i;
    // tick 0 is the state at Start, even one built a moment before: each gas on its own side
    EXPECT_EQ(runs[i].ticks[0].gauge1, 100) << i;
    EXPECT_EQ(runs[i].ticks[0].red_left, runs[i].per_gas()) << i;
  }
  EXPECT_FALSE(session.recording().running());
}

TEST(Session, ATickRecordsTheFrameItDrew) {
  Experiment experiment(5, 0);
  Session& session = experiment.session;
  session.Run(Command::kStart, 0);
  for (double now = 33; now < 3000; now += 33) {
    session.AnimationTick(now);
    const measuring::TickRecord& last = session.recording().runs().back().ticks.back();
    EXPECT_EQ(last.gauge1, session.gauges().gauge1);
    EXPECT_EQ(last.gauge2, session.gauges().gauge2);
    EXPECT_EQ(last.red_left, session.frame_facts().halves.red_left);
    EXPECT_EQ(last.yellow_left, session.frame_facts().halves.yellow_left);
  }
  // the gases have begun to mix
  EXPECT_LT(session.recording().runs().back().ticks.back().gauge1, 100);
}

TEST(Session, AnEndedSessionNeitherTicksNorTakesCommands) {
  Experiment experiment(1);
  Session& session = experiment.session;
  session.End();
  experiment.timers.Follow(session, 0);
  EXPECT_TRUE(session.ended());
  EXPECT_TRUE(std::isinf(experiment.timers.DueIn(0)));
  EXPECT_FALSE(session.Enabled(Command::kKontynuacja));
  EXPECT_EQ(session.Run(Command::kKontynuacja, 10), 0);
  session.SetTemperature(8);
  EXPECT_EQ(experiment.Advance(5000), 0);
  EXPECT_EQ(session.AnimationTick(5000), 0);
  EXPECT_EQ(session.temperature(), 4);
  EXPECT_TRUE(session.switches().kontynuacja);
}

}  // namespace

namespace {

// the recording and the clock of `ticks` animation ticks after Start, each of kSlowMotion
// frames in slow motion
struct Watched {
  std::vector<measuring::TickRecord> ticks;
  int elapsed;
};

Watched run_of(bool slow, int steps) {
  Experiment experiment(2024, 0);
  Session& session = experiment.session;
  if (slow) session.Run(Command::kZwolnioneTempo, 0);
  EXPECT_EQ(session.Checked(Command::kZwolnioneTempo), slow);
  experiment.Run(Command::kStart, 0);
  const int frames = slow ? steps * session::kSlowMotion : steps;
  const double frame = run::kTickInterval;
  for (int tick = 1; tick <= frames; ++tick) experiment.Advance(tick * frame);
  return {session.recording().runs().back().ticks, experiment.state.elapsed};
}

TEST(Session, SlowMotionIsTheSameRunAtAQuarterOfTheSpeed) {
  const Watched full = run_of(false, 120), slow = run_of(true, 120);
  ASSERT_EQ(full.ticks.size(), 121u);
  EXPECT_EQ(slow.ticks, full.ticks);
  // the clock at the model's pace: four seconds of the page's time a second of the model's
  EXPECT_EQ(full.elapsed, 3);
  EXPECT_EQ(slow.elapsed, 3);
}

TEST(Session, SlowMotionDrawsAFrameOnTheWayAtEveryTick) {
  Experiment experiment(7, 0);
  Session& session = experiment.session;
  session.Run(Command::kZwolnioneTempo, 0);
  experiment.Run(Command::kStart, 0);
  std::vector<drawing::Picture> frames;
  for (int tick = 1; tick <= 8; ++tick) {
    EXPECT_NE(experiment.Advance(tick * 33.0) & session::kFrameDrawn, 0);
    frames.push_back(session.vessel());
  }
  for (std::size_t i = 1; i < frames.size(); ++i) EXPECT_NE(frames[i], frames[i - 1]) << i;
  EXPECT_EQ(session.recording().runs().back().ticks.size(), 3u);
}

TEST(Session, KrokIsOneTickOfTheRunWhileTheGasStandsStill) {
  Experiment stepped(5, 0), ticked(5, 0);
  EXPECT_FALSE(stepped.session.Enabled(Command::kKrok));
  for (Experiment* experiment : {&stepped, &ticked}) experiment->Run(Command::kStart, 0);
  for (int tick = 1; tick <= 30; ++tick) {
    stepped.Advance(tick * 33.0);
    ticked.Advance(tick * 33.0);
  }
  stepped.Run(Command::kPauza, 1000);
  EXPECT_TRUE(stepped.session.Enabled(Command::kKrok));
  for (int step = 0; step < 3; ++step) {
    const int changes = stepped.Run(Command::kKrok, 1100 + step);
    // drawn and described at once
    EXPECT_EQ(changes, session::kFrameDrawn | session::kDescriptionsDue);
  }
  for (int tick = 31; tick <= 33; ++tick) ticked.Advance(tick * 33.0);
  EXPECT_EQ(stepped.session.vessel(), ticked.session.vessel());
  EXPECT_EQ(stepped.session.recording().runs().back().ticks,
            ticked.session.recording().runs().back().ticks);
  // the clock counts seconds of running, not steps: still 0 after 990 ms and three steps
  EXPECT_EQ(stepped.state.elapsed, 0);
  stepped.Run(Command::kKontynuacja, 2000);
  EXPECT_FALSE(stepped.session.Enabled(Command::kKrok));
}

// everything a user sees and saves of a session
struct Seen {
  explicit Seen(const Session& session)
      : vessel(session.vessel()),
        speeds(session.speeds()),
        gauges(session.gauges()),
        facts(session.frame_facts()),
        traced(session.trace_facts()),
        elapsed(session.simulation().elapsed),
        file(file_of(session)) {}
  static std::string file_of(const Session& session) {
    const text::TableCatalog polish;
    std::string file = measuring::spreadsheet_header(polish);
    for (const measuring::RunRecord& run : session.recording().runs()) {
      file += measuring::spreadsheet_rows(run, polish);
    }
    return file;
  }
  bool operator==(const Seen&) const = default;

  drawing::Picture vessel, speeds;
  views::MixingGauges gauges;
  views::FrameFacts facts;
  std::optional<measuring::TraceFacts> traced;
  int elapsed;
  std::string file;
};

// Krok then Krok wstecz leaves the frame, the gauges, the descriptions' facts, the traced
// molecule and the saved file as they were, at full speed and in slow motion, traced or not; and
// Krok wstecz again gives what the frame showed a tick earlier
TEST(Session, KrokWsteczPutsBackEverythingAsItWasATickEarlier) {
  for (const bool slow : {false, true}) {
    for (const bool traced : {false, true}) {
      Experiment experiment(8, 0), earlier(8, 0);
      for (Experiment* e : {&experiment, &earlier}) {
        if (slow) e->session.Run(Command::kZwolnioneTempo, 0);
        if (traced) e->session.Run(Command::kSledzonaCzasteczka, 0);
        e->Run(Command::kStart, 0);
      }
      const int frames = 40 * (slow ? session::kSlowMotion : 1);
      for (int tick = 1; tick <= frames; ++tick) experiment.Advance(tick * 33.0);
      experiment.Run(Command::kPauza, 5000);
      experiment.Run(Command::kKrok, 5001);
      // the same run a tick shorter, paused where its last frame showed the model's own state
      for (int tick = 1; tick <= frames; ++tick) earlier.Advance(tick * 33.0);
      earlier.Run(Command::kPauza, 5000);
      const Seen before(experiment.session);

      experiment.Run(Command::kKrok, 5002);
      ASSERT_TRUE(experiment.session.Enabled(Command::kKrokWstecz));
      EXPECT_EQ(experiment.Run(Command::kKrokWstecz, 5003),
                session::kFrameDrawn | session::kDescriptionsDue);
      EXPECT_TRUE(Seen(experiment.session) == before) << slow << traced;

      experiment.Run(Command::kKrokWstecz, 5004);
      EXPECT_TRUE(Seen(experiment.session) == Seen(earlier.session)) << slow << traced;
    }
  }
}

TEST(Session, AMoleculePickedIsTracedAndItsRunRecordsIt) {
  Experiment experiment(3, 0);
  Session& session = experiment.session;
  const gas::TParticle twelfth = experiment.state.particles[12];
  // beside the molecule's centre, within reach; far from any, nothing
  EXPECT_NE(session.Pick(twelfth.x + 2 + 3, twelfth.y + 2, 0) & session::kFrameDrawn, 0);
  ASSERT_TRUE(session.trace_facts());
  const int picked = session.trace_facts()->molecule;
  EXPECT_TRUE(session.Checked(Command::kSledzonaCzasteczka));
  EXPECT_NE(session.frame_facts().traced, std::nullopt);
  EXPECT_EQ(session.Pick(-100, -100, 0), 0);
  EXPECT_EQ(session.trace_facts()->molecule, picked);

  experiment.Run(Command::kStart, 0);
  for (int tick = 1; tick <= 303; ++tick) experiment.Advance(tick * 33.0);
  const measuring::TraceFacts facts = *session.trace_facts();
  EXPECT_EQ(facts.ticks, 303);
  EXPECT_GT(facts.distance, 100);
  EXPECT_GT(facts.molecule_collisions, 0);
  EXPECT_LE(facts.displacement, facts.distance);
  EXPECT_NEAR(facts.theory(), 67.0, 0.05);
  const measuring::RunRecord& run = session.recording().runs().back();
  EXPECT_EQ(run.traced_from, 0);
  ASSERT_EQ(run.traced.size(), run.ticks.size());
  EXPECT_EQ(run.traced.back().molecule, picked);
  EXPECT_EQ(run.traced.back().molecule_collisions, facts.molecule_collisions);
  EXPECT_EQ(run.traced.back().wall_collisions, facts.wall_collisions);

  // M moves on, the command lets it go
  session.Run(Command::kNastepnaCzasteczka, 10000);
  EXPECT_EQ(session.trace_facts()->molecule, picked % 76 + 1);
  session.Run(Command::kSledzonaCzasteczka, 10000);
  EXPECT_FALSE(session.trace_facts());
  EXPECT_FALSE(session.Checked(Command::kSledzonaCzasteczka));
}

// the traced molecule counts the collisions the model makes, and changes no bit of the run
TEST(Session, TracingChangesNothingInTheRun) {
  Experiment traced(9, 0), plain(9, 0);
  traced.session.Run(Command::kSledzonaCzasteczka, 0);
  for (Experiment* experiment : {&traced, &plain}) {
    experiment->Run(Command::kStart, 0);
    for (int tick = 1; tick <= 200; ++tick) experiment->Advance(tick * 33.0);
  }
  EXPECT_EQ(traced.session.recording().runs().back().ticks,
            plain.session.recording().runs().back().ticks);
  EXPECT_TRUE(std::equal(traced.state.particles.begin(), traced.state.particles.end(),
                         plain.state.particles.begin(), [](const auto& a, const auto& b) {
                           return a.x == b.x && a.y == b.y && a.vx == b.vx && a.vy == b.vy;
                         }));
}

}  // namespace
