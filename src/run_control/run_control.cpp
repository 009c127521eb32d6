#include "run_control/run_control.h"

namespace run {

RunControl::RunControl(gas::SimulationState& simulation, gas::RandomSource& random)
    : simulation_(simulation), random_(random) {
  simulation_.box_width = kBoxWidth;
  simulation_.box_height = kBoxHeight;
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
  return row.enabled_by == 0 || switches_.on(row.enabled_by);
}

bool RunControl::Run(Command command) {
  const CommandRow& row = command_row(command);
  if (row.actor != Actor::kRun || !Enabled(command)) return false;
  switches_.Set(row.switches_on, row.switches_off);
  switch (row.partition) {
    case Partition::kStays:
      break;
    case Partition::kRemoved:
      simulation_.partition_removed = true;
      break;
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
  simulation_.temperature = temperature;
  Rebuild();
}

void RunControl::SetParticleChoice(int choice) {
  if (!switches_.settings || choice == particle_choice_ || (choice != 0 && choice != 1)) return;
  particle_choice_ = choice;
  simulation_.n_particles = choice == 0 ? 76 : 152;
  simulation_.n_half = simulation_.n_particles / 2;
  Rebuild();
}

void RunControl::ClockTick() {
  if (switches_.clock) ++simulation_.elapsed;
}

void RunControl::AnimationTick() {
  if (switches_.animation) gas::ruch(simulation_);
}

// a new state from the settings, with the partition back and the clock at 0; no switch changes
void RunControl::Rebuild() { gas::poczatek(simulation_, particle_choice_, temperature_, random_); }

}  // namespace run
