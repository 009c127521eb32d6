#include "run_control/run_control.h"

#include <iterator>

#include "gas/gases.h"

namespace run {

RunControl::RunControl(gas::SimulationState& simulation, const StartSettings& settings)
    : simulation_(simulation),
      given_seed_(settings.seed),
      temperature_(settings.temperature),
      particle_choice_(settings.particle_choice),
      red_(settings.red),
      yellow_(settings.yellow),
      masses_(gas::masses_of(red_, yellow_)) {
  simulation_.box_width = gas::kBoxWidth;
  simulation_.box_height = gas::kBoxHeight;
  Rebuild();
}

bool Switches::on(unsigned bit) const {
  for (const NamedSwitch& named : kSwitches) {
    if (named.bit == bit) return this->*named.member;
  }
  return false;
}

void Switches::Set(unsigned on, unsigned off) {
  for (const NamedSwitch& named : kSwitches) {
    if (on & named.bit) this->*named.member = true;
    if (off & named.bit) this->*named.member = false;
  }
}

bool RunControl::Enabled(Command command) const {
  const CommandRow& row = command_row(command);
  return (row.enabled_by == 0 || switches_.on(row.enabled_by)) &&
         (row.disabled_by == 0 || !switches_.on(row.disabled_by)) &&
         (row.steps != Steps::kBack || tick_ > 0);
}

bool RunControl::Run(Command command) {
  const CommandRow& row = command_row(command);
  if (row.actor != Actor::kRun || !Enabled(command)) return false;
  switches_.Set(row.switches_on, row.switches_off);
  switch (row.steps) {
    case Steps::kNone:
      break;
    case Steps::kForward:
      Step();
      break;
    case Steps::kBack:
      StepBack();
      break;
  }
  switch (row.partition) {
    case Partition::kStays:
      break;
    case Partition::kRemoved: {
      // the run is its seed and its settings, whenever it starts; the clock counts on
      const std::int32_t elapsed = simulation_.elapsed;
      Build(true);
      simulation_.elapsed = elapsed;
      if (watcher_) watcher_->Began();
      break;
    }
    case Partition::kBack:
      Rebuild();
      break;
  }
  return true;
}

void RunControl::SetTemperature(int temperature) {
  if (!switches_.settings || temperature == temperature_ || temperature < kMinTemperature ||
      temperature > kMaxTemperature) {
    return;
  }
  temperature_ = temperature;
  Rebuild();
}

void RunControl::SetParticleChoice(int choice) {
  if (!switches_.settings || choice == particle_choice_ || choice < 0 ||
      choice >= static_cast<int>(std::size(gas::kParticleCounts))) {
    return;
  }
  particle_choice_ = choice;
  Rebuild();
}

void RunControl::SetGas(gas::Gas which, int species) {
  int& held = which == gas::Gas::kRed ? red_ : yellow_;
  if (!switches_.settings || species == held || species < 0 ||
      species >= static_cast<int>(std::size(gas::kSpecies))) {
    return;
  }
  held = species;
  masses_ = gas::masses_of(red_, yellow_);
  Rebuild();
}

StartSettings RunControl::settings() const {
  return {.seed = seed_,
          .temperature = temperature_,
          .particle_choice = particle_choice_,
          .red = red_,
          .yellow = yellow_};
}

void RunControl::ClockTick() {
  if (!switches_.clock) return;
  ++simulation_.elapsed;
  seconds_.push_back(tick_);
}

void RunControl::AnimationTick() {
  if (switches_.animation) Step();
}

namespace {

// one code for the step, watched or not: a watcher is told only of rare events
struct Nobody final : gas::StepObserver {
  void collided(int, int) override {}
  void reflected(int) override {}
};

// the ticks between two states kept to go back from: going back rebuilds at most this many
// steps, while the states kept grow by 6.8 KB every half a minute of a run
constexpr int kKeptEvery = 1024;

}  // namespace

void RunControl::Step() {
  gas::StepObserver* watching = watcher_ ? watcher_->watching() : nullptr;
  Nobody nobody;
  gas::ruch_observed(simulation_, watching ? *watching : nobody, masses_);
  ++tick_;
  if (tick_ % kKeptEvery == 0) kept_.push_back(simulation_);
  if (watcher_) watcher_->Stepped();
}

void RunControl::StepBack() {
  // the tick before, built again as the run made it: from the state kept last before it, step by
  // step, which the model repeats bit for bit
  const int back_to = tick_ - 1;
  kept_.resize(static_cast<std::size_t>(back_to / kKeptEvery) + 1);
  const std::int32_t elapsed = simulation_.elapsed;
  simulation_ = kept_.back();
  Nobody nobody;
  for (int tick = back_to / kKeptEvery * kKeptEvery; tick < back_to; ++tick) {
    gas::ruch_observed(simulation_, nobody, masses_);
  }
  tick_ = back_to;
  // the seconds the clock counted after that tick go back with it
  simulation_.elapsed = elapsed;
  while (!seconds_.empty() && seconds_.back() > tick_) {
    seconds_.pop_back();
    --simulation_.elapsed;
  }
  if (watcher_) watcher_->SteppedBack();
}

// a new state from the settings, with the partition back and the clock at 0; no switch changes
void RunControl::Rebuild() {
  if (given_seed_) {
    seed_ = *given_seed_;
  } else {
    clock_.reseed();
    // two draws of 16 bits: the source draws whole numbers below a 32-bit signed bound
    seed_ = static_cast<std::uint32_t>(clock_.uniform_int(1 << 16)) << 16 |
            static_cast<std::uint32_t>(clock_.uniform_int(1 << 16));
  }
  Build(false);
  if (watcher_) watcher_->Rebuilt();
}

void RunControl::Build(bool partition_removed) {
  gas::SeededRandom random(seed_);
  gas::poczatek(simulation_, particle_choice_, temperature_, random, masses_);
  simulation_.partition_removed = partition_removed;
  tick_ = 0;
  kept_.assign(1, simulation_);
  seconds_.clear();
}

}  // namespace run
