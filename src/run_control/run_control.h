// The run of an experiment: which commands and controls can be used, which timers run, the
// partition and the clock, as the user's commands and the timers' ticks switch them. Plain
// C++, so that every front end maps the same rules onto its own menu, controls and timers.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "gas/gases.h"
#include "gas/masses.h"
#include "gas/model.h"
#include "gas/observed_step.h"
#include "gas/random_source.h"
#include "run_control/commands.h"
#include "run_control/start_settings.h"
#include "run_control/tick.h"

namespace run {

/// The Enabled settings of a run, as at start-up.
struct Switches {
  bool start = true;        ///< the command "Start"
  bool pauza = true;        ///< the command "Pauza"
  bool kontynuacja = true;  ///< the command "Kontynuacja"
  bool restart = false;     ///< the command "Restart"
  bool settings = true;     ///< the temperature and the particle count, always switched together
  bool animation = true;    ///< the animation timer: a frame a tick, the gas moving
  bool clock = false;       ///< the clock timer: one second a tick
  bool operator==(const Switches&) const = default;

  /// Whether the switch `bit` (a Switch) is on.
  bool on(unsigned bit) const;
  /// Sets the switches of the bits `on` and clears those of the bits `off`.
  void Set(unsigned on, unsigned off);
};

/// A switch by name and bit: the names both front ends know them by, in the order of the bits.
struct NamedSwitch {
  std::string_view name;
  Switch bit;
  bool Switches::*member;
};
inline constexpr NamedSwitch kSwitches[] = {
    {"start", kStartEnabled, &Switches::start},
    {"pause", kPauzaEnabled, &Switches::pauza},
    {"resume", kKontynuacjaEnabled, &Switches::kontynuacja},
    {"restart", kRestartEnabled, &Switches::restart},
    {"settings", kSettingsEnabled, &Switches::settings},
    {"animation", kAnimationRuns, &Switches::animation},
    {"clock", kClockRuns, &Switches::clock},
};

/// Told by the run control of what a command, a setting or a tick did to the state.
class RunWatcher {
 public:
  virtual ~RunWatcher() = default;
  /// The partition went from the state the seed and the settings built: a run began.
  virtual void Began() = 0;
  /// A new state was built with the partition back (Restart, a setting): any run has ended.
  virtual void Rebuilt() = 0;
  /// The model made a time step, whose events were told to watching().
  virtual void Stepped() = 0;
  /// The model went back to the tick before.
  virtual void SteppedBack() = 0;
  /// Who is told of the events of the next time step; null for nobody.
  virtual gas::StepObserver* watching() = 0;
};

/// Runs the experiment on a simulation state it does not own. Every command does what it does
/// only while it is enabled; otherwise it changes nothing, as a disabled menu item cannot be
/// chosen. Every state is built from a seed of its own with the settings: the seed given, or
/// one drawn from the clock anew for each state; a run is its seed and its settings, so that a
/// tick of the state can be built again from them.
class RunControl {
 public:
  /// Sets the vessel to gas::kBoxWidth x gas::kBoxHeight pixels and builds the first state from
  /// `settings`; `simulation` must outlive this.
  RunControl(gas::SimulationState& simulation, const StartSettings& settings);

  /// Tells `watcher` (null for nobody) of what the commands, settings and ticks do from now on;
  /// it must outlive this or be replaced first.
  void Watch(RunWatcher* watcher) { watcher_ = watcher; }

  /// The Enabled settings now.
  const Switches& switches() const { return switches_; }
  /// The simulation state the run works on.
  const gas::SimulationState& simulation() const { return simulation_; }
  /// The temperature setting, kMinTemperature..kMaxTemperature.
  int temperature() const { return temperature_; }
  /// The particle count's choice: its place in gas::kParticleCounts.
  int particle_choice() const { return particle_choice_; }
  /// The seed the state was built from, and each run from Start on is.
  std::uint32_t seed() const { return seed_; }
  /// The place in gas::kSpecies of the gas `which` holds.
  int species(gas::Gas which) const { return which == gas::Gas::kRed ? red_ : yellow_; }
  /// The gases' masses, relative to the model's own molecule.
  const gas::Masses& masses() const { return masses_; }
  /// The settings that build the state again: its seed, the temperature, the particle count's
  /// choice and the gases.
  StartSettings settings() const;
  /// The time steps since the state was built: the run's tick from Start on.
  int tick() const { return tick_; }

  /// Whether `command` can be chosen now.
  bool Enabled(Command command) const;
  /// Carries out a run command by its row (see commands.h): sets and clears its switches, makes
  /// its time step or goes back to the tick before, and
  /// removes the partition from the state its seed and the settings build (whatever the gas did
  /// before, and the clock keeping its count), or puts it back with a new state. Returns whether
  /// it did; a command that is disabled, or that the front end carries out, changes nothing.
  bool Run(Command command);
  /// A new temperature setting: builds a new state at it, of a new seed unless one was given. A
  /// value outside kMinTemperature..kMaxTemperature, or the one already set, changes nothing.
  void SetTemperature(int temperature);
  /// A new gas for `which`, its place in gas::kSpecies: builds a new state with it. Any other
  /// value, or the gas it holds already, changes nothing.
  void SetGas(gas::Gas which, int species);
  /// A new particle count's choice: builds a new state with it. Any other value, or the choice
  /// already made, changes nothing.
  void SetParticleChoice(int choice);
  /// One second of the clock: the count goes up by one.
  void ClockTick();
  /// One animation tick: the model advances by one time step.
  void AnimationTick();

 private:
  void Step();
  // back to the tick before: the state built again from the nearest state kept before it
  void StepBack();
  // a new state: of the seed given, or of a new one drawn from the clock
  void Rebuild();
  // the state the seed and the settings build, with or without the partition, its tick 0 kept
  void Build(bool partition_removed);

  gas::SimulationState& simulation_;
  std::optional<std::uint32_t> given_seed_;
  gas::ClockSeededRandom clock_;  // the seeds drawn when none was given
  std::uint32_t seed_ = 0;
  Switches switches_;
  int temperature_;
  int particle_choice_;
  int red_, yellow_;
  gas::Masses masses_;
  RunWatcher* watcher_ = nullptr;
  int tick_ = 0;
  // the state at every kKeptEvery-th tick since it was built, to go back from
  std::vector<gas::SimulationState> kept_;
  // the tick at which each second the clock counted since the state was built came
  std::vector<int> seconds_;
};

}  // namespace run
