#include "run_control/run_control.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "run_states.h"

namespace {

using run_test::Command;
using run_test::kPaths;
using run_test::kStates;
using run_test::RunState;
using enum run_test::Command;

constexpr const char* kCommandNames[] = {"Start",       "Pauza",     "Kontynuacja", "Restart",
                                         "Temperature", "Particles", "Krok"};

// next state per command; 0 where the command is disabled. A new temperature or particle count
// keeps the state and rebuilds; Krok, while the gas stands still, keeps it and makes a step.
constexpr int kTransitions[10][7] = {
    {},
    {2, 6, 8, 0, 1, 1, 0},
    {0, 4, 3, 5, 0, 0, 0},
    {0, 4, 0, 5, 0, 0, 0},
    {0, 0, 3, 5, 0, 0, 4},
    {3, 6, 0, 5, 5, 5, 0},
    {7, 0, 9, 5, 6, 6, 6},
    {0, 0, 3, 5, 0, 0, 7},
    {3, 6, 0, 0, 8, 8, 0},
    {3, 6, 0, 5, 9, 9, 0},
};

// the run's command of a command of the tests; none for a setting
std::optional<run::Command> command_of(Command command) {
  switch (command) {
    case kStart:
      return run::Command::kStart;
    case kPauza:
      return run::Command::kPauza;
    case kKontynuacja:
      return run::Command::kKontynuacja;
    case kRestart:
      return run::Command::kRestart;
    case kKrok:
      return run::Command::kKrok;
    case kTemperature:
    case kParticles:
      break;
  }
  return std::nullopt;
}

// a run of a fixed seed, or of seeds drawn from the clock, with the means to tell one initial
// state from another
class SeededRun {
 public:
  explicit SeededRun(std::optional<std::uint32_t> seed = 2024) : control_(simulation_, {seed}) {}

  run::RunControl& control() { return control_; }
  RunState state() const { return {control_.switches(), simulation_.partition_removed}; }
  const gas::SimulationState& simulation() const { return simulation_; }

  void Apply(Command command) {
    if (const std::optional<run::Command> ran = command_of(command)) {
      control_.Run(*ran);
      return;
    }
    if (command == kTemperature) control_.SetTemperature(control_.temperature() == 6 ? 7 : 6);
    if (command == kParticles) control_.SetParticleChoice(1 - control_.particle_choice());
  }
  void Reach(int state) {
    for (Command command : kPaths[state]) Apply(command);
  }

  std::vector<gas::TParticle> particles() const {
    return {simulation_.particles.begin() + 1,
            simulation_.particles.begin() + 1 + simulation_.n_particles};
  }

 private:
  gas::SimulationState simulation_;
  run::RunControl control_;
};

bool same(const std::vector<gas::TParticle>& a, const std::vector<gas::TParticle>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& p, const auto& q) {
    return p.x == q.x && p.y == q.y && p.vx == q.vx && p.vy == q.vy;
  });
}

TEST(RunControl, StartsInTheFirstStateWithTheStartUpSettings) {
  const SeededRun run;
  EXPECT_EQ(run.state(), kStates[1]);
  const gas::SimulationState& state = run.simulation();
  EXPECT_EQ(state.box_width, 480);
  EXPECT_EQ(state.box_height, 240);
  EXPECT_EQ(state.n_particles, 76);
  EXPECT_EQ(state.temperature, 4.0);
  EXPECT_EQ(state.elapsed, 0);
}

struct TransitionCase {
  int from;
  Command command;
};

void PrintTo(const TransitionCase& c, std::ostream* os) {
  *os << "state " << c.from << ", " << kCommandNames[c.command];
}

class Transition : public testing::TestWithParam<TransitionCase> {};

// every command in every state: the state it leads to, whether it rebuilds (a new state of a new
// seed drawn from the clock), and that a disabled one changes nothing at all
TEST_P(Transition, LeadsToTheNextStateAndRebuildsWhereItShould) {
  const TransitionCase c = GetParam();
  SeededRun run(std::nullopt);
  run.Reach(c.from);
  ASSERT_EQ(run.state(), kStates[c.from]);
  run.control().ClockTick();
  const int elapsed = run.simulation().elapsed;
  const auto before = run.particles();
  const std::uint32_t seed = run.control().seed();
  const int to = kTransitions[c.from][c.command];
  if (const std::optional<run::Command> ran = command_of(c.command)) {
    EXPECT_EQ(run.control().Enabled(*ran), to != 0);
  }

  run.Apply(c.command);
  EXPECT_EQ(run.state(), kStates[to != 0 ? to : c.from]);
  const bool steps = to != 0 && c.command == kKrok;
  const bool rebuilds = to != 0 && !steps && c.command >= kRestart;
  // Start builds the run's state from its seed: with no tick since, the same state
  EXPECT_EQ(same(before, run.particles()), !rebuilds && !steps);
  EXPECT_EQ(run.control().seed() != seed, rebuilds);
  EXPECT_EQ(run.simulation().elapsed, rebuilds ? 0 : elapsed);
}

std::vector<TransitionCase> all_transitions() {
  std::vector<TransitionCase> cases;
  for (int from = 1; from <= 9; ++from) {
    for (int command = kStart; command <= kKrok; ++command) {
      cases.push_back({from, static_cast<Command>(command)});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryStateEveryCommand, Transition, testing::ValuesIn(all_transitions()),
                         [](const testing::TestParamInfo<TransitionCase>& info) {
                           return std::string("State").append(std::to_string(info.param.from)) +
                                  kCommandNames[info.param.command];
                         });

// the window's own commands (Koniec, the measurements, the help) are the front end's: there in
// every state, and the run stays as it is
TEST(RunControl, TheFrontEndsCommandsAreAlwaysEnabledAndLeaveTheRunAlone) {
  for (const run::CommandRow& row : run::command_rows()) {
    if (row.actor != run::Actor::kFrontEnd) continue;
    for (int state = 1; state <= 9; ++state) {
      SeededRun run;
      run.Reach(state);
      const auto before = run.particles();
      EXPECT_TRUE(run.control().Enabled(row.command)) << row.name << " in state " << state;
      EXPECT_FALSE(run.control().Run(row.command)) << row.name;
      EXPECT_EQ(run.state(), kStates[state]) << row.name;
      EXPECT_TRUE(same(before, run.particles())) << row.name;
    }
  }
}

TEST(RunControl, TicksCountAndMoveOnlyWhileTheirTimerRuns) {
  SeededRun run;
  const auto at_rest = run.particles();
  run.control().ClockTick();
  EXPECT_EQ(run.simulation().elapsed, 0);
  run.control().AnimationTick();
  EXPECT_FALSE(same(at_rest, run.particles()));

  run.Apply(kPauza);
  run.Apply(kStart);  // state 7: the clock runs, the animation does not
  const auto frozen = run.particles();
  run.control().AnimationTick();
  run.control().ClockTick();
  EXPECT_TRUE(same(frozen, run.particles()));
  EXPECT_EQ(run.simulation().elapsed, 1);
}

TEST(RunControl, StartNeverResetsTheClock) {
  SeededRun run;
  run.Apply(kKontynuacja);  // state 8: the clock runs before Start
  for (int tick = 0; tick < 5; ++tick) run.control().ClockTick();
  run.Apply(kStart);
  run.control().ClockTick();
  EXPECT_EQ(run.simulation().elapsed, 6);
  EXPECT_TRUE(run.simulation().partition_removed);
}

TEST(RunControl, RestartTwiceGivesTwoInitialStatesWithTheClockStopped) {
  SeededRun run(std::nullopt);
  run.Reach(5);
  const auto first = run.particles();
  run.Apply(kRestart);
  EXPECT_FALSE(same(first, run.particles()));
  EXPECT_EQ(run.state(), kStates[5]);
  EXPECT_EQ(run.simulation().elapsed, 0);
}

struct Setting {
  const char* name;
  int temperature, choice;
  double expected_temperature;
  int expected_particles;
};

void PrintTo(const Setting& c, std::ostream* os) { *os << c.name; }

class Settings : public testing::TestWithParam<Setting> {};

// what a control cannot offer changes nothing, so no front end can put the model out of range
TEST_P(Settings, TakeOnlyTheValuesTheControlsOffer) {
  const Setting& c = GetParam();
  SeededRun run;
  const auto before = run.particles();
  run.control().SetTemperature(c.temperature);
  run.control().SetParticleChoice(c.choice);
  EXPECT_EQ(run.simulation().temperature, c.expected_temperature);
  EXPECT_EQ(run.simulation().n_particles, c.expected_particles);
  EXPECT_EQ(run.simulation().n_half, c.expected_particles / 2);
  const bool changed = c.expected_temperature != 4.0 || c.expected_particles != 76;
  EXPECT_EQ(same(before, run.particles()), !changed);
}

INSTANTIATE_TEST_SUITE_P(
    Values, Settings,
    testing::Values(Setting{"Lowest", 2, 0, 2.0, 76}, Setting{"Highest", 8, 1, 8.0, 152},
                    Setting{"Unchanged", 4, 0, 4.0, 76}, Setting{"BelowTheRange", 1, 0, 4.0, 76},
                    Setting{"AboveTheRange", 9, 0, 4.0, 76}, Setting{"NoSuchChoice", 4, 2, 4.0, 76},
                    Setting{"NegativeChoice", 4, -1, 4.0, 76}),
    [](const auto& info) { return std::string(info.param.name); });

// a run is its seed and its settings: whatever the gas did before Start, and whichever run it is
TEST(RunControl, WithASeedEveryRunStartsFromTheStateOfTheSeedAndTheSettings) {
  SeededRun early, late;
  for (SeededRun* run : {&early, &late}) run->control().SetTemperature(6);
  const auto built = early.particles();
  for (int tick = 0; tick < 70; ++tick) late.control().AnimationTick();
  late.control().ClockTick();
  for (SeededRun* run : {&early, &late}) run->Apply(kStart);
  EXPECT_TRUE(same(early.particles(), built));
  EXPECT_TRUE(same(late.particles(), built));
  EXPECT_TRUE(late.simulation().partition_removed);
  // the run after Restart is the same run again
  for (int tick = 0; tick < 70; ++tick) late.control().AnimationTick();
  late.Apply(kPauza);
  late.Apply(kRestart);
  late.Apply(kStart);
  EXPECT_TRUE(same(late.particles(), built));
  EXPECT_EQ(late.control().seed(), 2024u);
}

// without a seed, each state has one drawn from the clock, and that seed given back builds it
TEST(RunControl, AStateOfAClockSeedIsTheStateOfThatSeedGiven) {
  SeededRun clock(std::nullopt);
  clock.control().SetParticleChoice(1);
  SeededRun given(clock.control().seed());
  given.control().SetParticleChoice(1);
  EXPECT_TRUE(same(clock.particles(), given.particles()));
  EXPECT_EQ(given.simulation().n_particles, 152);
}

TEST(RunControl, StartsWithTheSettingsGiven) {
  gas::SimulationState state;
  const run::RunControl control(state, {.seed = 9, .temperature = 7, .particle_choice = 1});
  EXPECT_EQ(control.temperature(), 7);
  EXPECT_EQ(control.particle_choice(), 1);
  EXPECT_EQ(state.n_particles, 152);
  EXPECT_EQ(state.temperature, 7.0);
  // as if the controls had been set by hand before Start
  SeededRun by_hand(9);
  by_hand.control().SetTemperature(7);
  by_hand.control().SetParticleChoice(1);
  EXPECT_TRUE(std::equal(state.particles.begin(), state.particles.end(),
                         by_hand.simulation().particles.begin(), [](const auto& p, const auto& q) {
                           return p.x == q.x && p.y == q.y && p.vx == q.vx && p.vy == q.vy;
                         }));
}

TEST(RunControl, SameSeedAndCommandsGiveTheSameExperiment) {
  SeededRun first, second;
  for (SeededRun* run : {&first, &second}) {
    run->control().SetParticleChoice(1);
    run->control().SetTemperature(7);
    run->Apply(kStart);
    for (int tick = 0; tick < 50; ++tick) run->control().AnimationTick();
    run->Apply(kPauza);
    run->Apply(kRestart);
  }
  EXPECT_TRUE(same(first.particles(), second.particles()));
  EXPECT_EQ(first.simulation().n_particles, 152);
}

}  // namespace
