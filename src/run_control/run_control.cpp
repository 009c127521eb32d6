#include "run_control/run_control.h"

#include <iterator>

#include "gas/gases.h"

namespace run {

RunControl::RunControl(gas::SimulationState& simulation, const StartSettings& settings)
    : simulation_(simulation),
      given_seed_(settings.seed),
      temperature_(settings.temperature),
      particle_choice_(settings.particle_choice) {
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
         (row.disabled_by == 0 || !switches_.on(row.disabled_by));
}

bool RunControl::Run(Command command, gas::StepObserver* watching) {
  const CommandRow& row = command_row(command);
  if (row.actor != Actor::kRun || !Enabled(command)) return false;
  switches_.Set(row.switches_on, row.switches_off);
  if (row.steps) Step(watching);
  switch (row.partition) {
    case Partition::kStays:
      break;
    case Partition::kRemoved: {
      // the run is its seed and its settings, whenever it starts; the clock counts on
      const std::int32_t elapsed = simulation_.elapsed;
      Build();
      simulation_.elapsed = elapsed;
      simulation_.partition_removed = true;
      break;
    }
    case Partition::kBack:
      simulation_.partition_removed = false;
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

void RunControl::ClockTick() {
  if (switches_.clock) ++simulation_.elapsed;
}

void RunControl::AnimationTick(gas::StepObserver* watching) {
  if (switches_.animation) Step(watching);
}

void RunControl::Step(gas::StepObserver* watching) {
  // one code for the step, watched or not: a watcher is told only of rare events
  struct Nobody final : gas::StepObserver {
    void collided(int, int) override {}
    void reflected(int) override {}
  } nobody;
  gas::ruch_observed(simulation_, watching ? *watching : nobody);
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
  Build();
}

void RunControl::Build() {
  gas::SeededRandom random(seed_);
  gas::poczatek(simulation_, particle_choice_, temperature_, random);
}

}  // namespace run
