#include "run_control/run_control.h"

namespace run {

RunControl::RunControl(gas::SimulationState& simulation, gas::RandomSource& random)
    : simulation_(simulation), random_(random) {
  simulation_.box_width = 480;
  simulation_.box_height = 240;
  Rebuild();
}

void RunControl::Start() {
  if (!switches_.start) return;
  simulation_.partition_removed = true;
  switches_.start = false;
  switches_.restart = true;
  switches_.settings = false;
  switches_.clock = true;
}

void RunControl::Pauza() {
  if (!switches_.pauza) return;
  switches_.animation = false;
  switches_.clock = false;
  switches_.restart = true;
  switches_.kontynuacja = true;
  switches_.pauza = false;
}

void RunControl::Kontynuacja() {
  if (!switches_.kontynuacja) return;
  switches_.animation = true;
  switches_.clock = true;
  switches_.pauza = true;
  switches_.kontynuacja = false;
}

void RunControl::Restart() {
  if (!switches_.restart) return;
  switches_.animation = true;
  switches_.clock = false;
  switches_.pauza = true;
  switches_.kontynuacja = false;
  switches_.start = true;
  switches_.settings = true;
  simulation_.partition_removed = false;
  Rebuild();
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
