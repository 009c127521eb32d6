#include "session/session.h"

#include "gas/measurements.h"

namespace session {

Session::Session(gas::SimulationState& simulation, const run::StartSettings& settings,
                 drawing::Color face, double now)
    : control_(simulation, settings),
      face_(face),
      vessel_(simulation.box_width, simulation.box_height),
      speeds_(views::kSpeedWidth, views::kSpeedHeight) {
  DrawFrame(now);
}

int Session::Run(Command command, double now) {
  if (ended_) return 0;
  const bool was_moving = control_.switches().animation;
  if (!control_.Run(command)) return 0;
  switch (run::command_row(command).partition) {
    case run::Partition::kStays:
      break;
    case run::Partition::kRemoved:
      recording_.Begin({.temperature = control_.temperature(),
                        .particles = control_.simulation().n_particles,
                        .seed = control_.seed()},
                       AtStart());
      // the next frame shows the vessel without its partition
      descriptions_pending_ = true;
      break;
    case run::Partition::kBack:
      Rebuilt();
      break;
  }
  // a picture that stops moving stays for the user to look at: it is described at once
  if (was_moving && !control_.switches().animation) {
    described_ = now;
    return kDescriptionsDue;
  }
  return 0;
}

int Session::SetTemperature(int temperature) {
  if (ended_) return 0;
  const int before = control_.temperature();
  control_.SetTemperature(temperature);
  // a new state ends the run recorded, and is described with the frame that first shows it
  if (control_.temperature() != before) Rebuilt();
  return 0;
}

int Session::SetParticleChoice(int choice) {
  if (ended_) return 0;
  const int before = control_.particle_choice();
  control_.SetParticleChoice(choice);
  if (control_.particle_choice() != before) Rebuilt();
  return 0;
}

void Session::End() {
  ended_ = true;
  recording_.End();
}

int Session::AnimationTick(double now) {
  if (ended_ || !control_.switches().animation) return 0;
  control_.AnimationTick();
  const int changes = DrawFrame(now);
  recording_.Record(Shown());
  return changes;
}

int Session::ClockTick() {
  if (ended_ || !control_.switches().clock) return 0;
  control_.ClockTick();
  return kClockChanged;
}

void Session::Rebuilt() {
  recording_.End();
  descriptions_pending_ = true;
}

int Session::DrawFrame(double now) {
  const gas::SimulationState& state = control_.simulation();
  // with nobody in the left half the share is undefined: the gauges stay
  if (const std::optional<views::MixingGauges> gauges = views::box_view(state, face_, vessel_)) {
    gauges_ = *gauges;
  }
  speed_view_.draw(state, face_, speeds_);
  if (state.temperature != curve_temperature_) {
    curve_temperature_ = state.temperature;
    curve_peak_speed_ = views::curve_peak_speed(curve_temperature_);
  }
  facts_ = views::frame_facts(state, curve_peak_speed_);
  int changes = kFrameDrawn;
  if (descriptions_pending_ || now - described_ >= kDescriptionInterval) {
    descriptions_pending_ = false;
    described_ = now;
    changes |= kDescriptionsDue;
  }
  return changes;
}

namespace {

measuring::TickRecord tick_record(const views::MixingGauges& gauges,
                                  const gas::HalfCounts& halves) {
  const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
  return {.gauge1 = byte(gauges.gauge1),
          .gauge2 = byte(gauges.gauge2),
          .red_left = byte(halves.red_left),
          .yellow_left = byte(halves.yellow_left)};
}

}  // namespace

measuring::TickRecord Session::Shown() const { return tick_record(gauges_, facts_.halves); }

measuring::TickRecord Session::AtStart() const {
  // the state itself: a frame may not have shown a state built a moment before
  const gas::HalfCounts halves = gas::count_halves(control_.simulation());
  const std::optional<int> share = gas::red_share_of_left_half(halves);
  return tick_record(share ? views::MixingGauges{*share, 100 - *share} : gauges_, halves);
}

}  // namespace session
