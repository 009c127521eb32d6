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
                                         "Temperature", "Particles", "Krok",        "KrokWstecz"};

// next state per command; 0 where the command is disabled. A new temperature or particle count
// keeps the state and rebuilds; Krok, while the gas stands still, keeps it and makes a step.
// Krok wstecz has no tick to go back to at the first tick of a state, which every path reaches
// its state at (see KrokWstecz below for the ticks after it).
constexpr int kTransitions[10][8] = {
    {},
    {2, 6, 8, 0, 1, 1, 0, 0},
    {0, 4, 3, 5, 0, 0, 0, 0},
    {0, 4, 0, 5, 0, 0, 0, 0},
    {0, 0, 3, 5, 0, 0, 4, 0},
    {3, 6, 0, 5, 5, 5, 0, 0},
    {7, 0, 9, 5, 6, 6, 6, 0},
    {0, 0, 3, 5, 0, 0, 7, 0},
    {3, 6, 0, 0, 8, 8, 0, 0},
    {3, 6, 0, 5, 9, 9, 0, 0},
};

// the menu bar as a user meets it, stated here once: the commands in the order the bar and its
// menus show them, each with its menu and its key; every other test reads the rows
struct Shown {
  std::string_view name;
  run::Menu menu;
  run::Key key;
};
constexpr Shown kMenuBar[] = {
    {"start", run::Menu::kBar, run::Key::kNone},
    {"pause", run::Menu::kBar, run::Key::kNone},
    {"resume", run::Menu::kBar, run::Key::kNone},
    {"step", run::Menu::kBar, run::Key::kStep},
    {"stepBack", run::Menu::kBar, run::Key::kStepBack},
    {"restart", run::Menu::kBar, run::Key::kNone},
    {"end", run::Menu::kBar, run::Key::kQuit},
    {"slow", run::Menu::kWidok, run::Key::kNone},
    {"trace", run::Menu::kWidok, run::Key::kNone},
    {"nextMolecule", run::Menu::kKeyOnly, run::Key::kNextMolecule},
    {"sound", run::Menu::kWidok, run::Key::kSound},
    {"plot", run::Menu::kPomiary, run::Key::kNone},
    {"playPlot", run::Menu::kPomiary, run::Key::kNone},
    {"series", run::Menu::kPomiary, run::Key::kNone},
    {"save", run::Menu::kPomiary, run::Key::kSave},
    {"repeat", run::Menu::kPomiary, run::Key::kNone},
    {"description", run::Menu::kPomoc, run::Key::kHelpContents},
    {"about", run::Menu::kPomoc, run::Key::kNone},
};

TEST(Commands, TheMenuBarHoldsTheseCommandsInThisOrderWithTheirKeys) {
  std::vector<std::string_view> menus;
  for (const run::MenuRow& menu : run::menu_rows()) menus.push_back(menu.name);
  EXPECT_EQ(menus, (std::vector<std::string_view>{"gases", "view", "measurements", "help"}));
  // the gases' menu alone offers the gases' choices
  for (const run::MenuRow& menu : run::menu_rows()) {
    EXPECT_EQ(menu.gas_choices, menu.menu == run::Menu::kGazy) << menu.name;
  }
  ASSERT_EQ(run::command_rows().size(), std::size(kMenuBar));
  for (std::size_t i = 0; i < std::size(kMenuBar); ++i) {
    const run::CommandRow& row = run::command_rows()[i];
    EXPECT_EQ(row.name, kMenuBar[i].name) << i;
    EXPECT_EQ(row.menu, kMenuBar[i].menu) << row.name;
    EXPECT_EQ(row.key, kMenuBar[i].key) << row.name;
  }
  EXPECT_EQ(run::key_text(run::Key::kStep), ".");
  EXPECT_EQ(run::key_text(run::Key::kStepBack), ",");
  EXPECT_EQ(run::key_text(run::Key::kNextMolecule), "M");
  EXPECT_EQ(run::key_text(run::Key::kSound), "D");
}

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
    case kKrokWstecz:
      return run::Command::kKrokWstecz;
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
    for (int command = kStart; command <= kKrokWstecz; ++command) {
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

// Krok wstecz: while Krok can be chosen, back one tick at a time, each tick's molecules bit for bit
// as the run made them, with the clock's seconds since then taken back too; to the first tick of
// the state, and past a state kept to go back from (every 1024 ticks)
TEST(RunControl, KrokWsteczGoesBackTickByTickAsTheRunWas) {
  struct Case {
    int state;    // paused before Start or after it
    int ticks;    // run before Pauza
    int how_far;  // ticks gone back from the last
  };
  for (const Case c : {Case{4, 20, 21}, Case{6, 20, 21}, Case{4, 1030, 12}}) {
    SeededRun run;
    if (c.state == 4) run.Apply(kStart);
    std::vector<std::vector<gas::TParticle>> ticks{run.particles()};
    std::vector<int> clock{run.simulation().elapsed};
    for (int tick = 1; tick <= c.ticks; ++tick) {
      run.control().AnimationTick();
      // a second of the clock now and then, while it runs
      if (tick % 7 == 0) run.control().ClockTick();
      ticks.push_back(run.particles());
      clock.push_back(run.simulation().elapsed);
    }
    // going back while the gas moves is not on
    EXPECT_FALSE(run.control().Enabled(run::Command::kKrokWstecz));
    run.Apply(kPauza);
    ASSERT_EQ(run.state(), kStates[c.state]);
    run.Apply(kKrok);
    ticks.push_back(run.particles());
    clock.push_back(run.simulation().elapsed);
    const int last = static_cast<int>(ticks.size()) - 1;
    for (int tick = last - 1; tick >= last - c.how_far; --tick) {
      ASSERT_TRUE(run.control().Enabled(run::Command::kKrokWstecz)) << tick;
      run.Apply(kKrokWstecz);
      ASSERT_TRUE(same(run.particles(), ticks[static_cast<std::size_t>(tick)])) << tick;
      ASSERT_EQ(run.simulation().elapsed, clock[static_cast<std::size_t>(tick)]) << tick;
      EXPECT_EQ(run.control().tick(), tick);
      EXPECT_EQ(run.state(), kStates[c.state]);
    }
    EXPECT_EQ(run.control().Enabled(run::Command::kKrokWstecz), run.control().tick() > 0);
    // and forward again, the same run
    const int from = run.control().tick();
    for (int tick = from + 1; tick <= from + 3; ++tick) {
      run.Apply(kKrok);
      EXPECT_TRUE(same(run.particles(), ticks[static_cast<std::size_t>(tick)])) << tick;
    }
  }
}

// a gas is a setting like the temperature: chosen while the settings are, it builds a new state
// of the same seed, each run then the same; Krok wstecz builds its ticks again with the masses
TEST(RunControl, TheGasesAreSettingsAndTheirRunsRepeat) {
  SeededRun plain, heavy, again;
  for (SeededRun* run : {&heavy, &again}) {
    run->control().SetGas(gas::Gas::kRed, 1);
    run->control().SetGas(gas::Gas::kYellow, 2);
  }
  EXPECT_EQ(heavy.control().seed(), plain.control().seed());
  EXPECT_FALSE(same(heavy.particles(), plain.particles()));
  EXPECT_EQ(heavy.control().settings(),
            (run::StartSettings{.seed = 2024, .temperature = 4, .red = 1, .yellow = 2}));
  std::vector<std::vector<gas::TParticle>> ticks;
  for (SeededRun* run : {&heavy, &again}) {
    run->Apply(kStart);
    // locked while the run goes
    run->control().SetGas(gas::Gas::kRed, 3);
    EXPECT_EQ(run->control().species(gas::Gas::kRed), 1);
    for (int tick = 0; tick < 40; ++tick) {
      run->control().AnimationTick();
      if (run == &heavy) ticks.push_back(run->particles());
    }
  }
  EXPECT_TRUE(same(heavy.particles(), again.particles()));
  heavy.Apply(kPauza);
  for (int back = 0; back < 5; ++back) heavy.Apply(kKrokWstecz);
  EXPECT_TRUE(same(heavy.particles(), ticks[ticks.size() - 6]));
}

// a new state has no tick before it: Start, Restart and a setting all begin at the first tick
TEST(RunControl, ANewStateHasNoTickToGoBackTo) {
  SeededRun run;
  run.Apply(kPauza);
  run.Apply(kKrok);
  ASSERT_TRUE(run.control().Enabled(run::Command::kKrokWstecz));
  run.Apply(kTemperature);
  EXPECT_FALSE(run.control().Enabled(run::Command::kKrokWstecz));
  run.Apply(kKrok);
  run.Apply(kStart);
  EXPECT_FALSE(run.control().Enabled(run::Command::kKrokWstecz));
  run.Apply(kKrok);
  run.Apply(kRestart);
  run.Apply(kPauza);
  EXPECT_FALSE(run.control().Enabled(run::Command::kKrokWstecz));
}

}  // namespace
