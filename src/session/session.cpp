#include "session/session.h"

#include <cmath>
#include <limits>

#include "gas/gases.h"
#include "gas/measurements.h"

namespace session {

Session::Session(gas::SimulationState& simulation, const run::StartSettings& settings,
                 drawing::Color face, double now)
    : control_(simulation, settings),
      face_(face),
      vessel_(simulation.box_width, simulation.box_height),
      speeds_(views::kSpeedWidth, views::kSpeedHeight),
      heard_(settings.sound) {
  control_.Watch(this);
  DrawFrame(now);
}

int Session::Run(Command command, double now) {
  if (ended_) return 0;
  if (run::command_row(command).actor == run::Actor::kSession) return RunView(command, now);
  const bool was_moving = control_.switches().animation;
  stepped_ = false;
  if (!control_.Run(command)) return 0;
  // a step while the gas stands still, or one taken back, is drawn and described at once
  if (stepped_) return DrawStill(now);
  // a picture that stops moving stays for the user to look at: it is described at once
  if (was_moving && !control_.switches().animation) {
    described_ = now;
    return kDescriptionsDue;
  }
  return 0;
}

int Session::RunView(Command command, double now) {
  switch (command) {
    case Command::kZwolnioneTempo:
      slow_ = !slow_;
      slow_frame_ = slow_clock_ = 0;
      // whatever frame between two steps was shown, the next one is the model's own or after it
      return DrawStill(now);
    case Command::kDzwiek:
      heard_ = !heard_;
      // from where the gases are now, with nothing left of before
      sound_ = {};
      sound_.Follow(ShownState());
      return 0;
    case Command::kSledzonaCzasteczka:
      if (trace_) return Follow(0, now);
      [[fallthrough]];
    case Command::kNastepnaCzasteczka: {
      const gas::SimulationState& state = control_.simulation();
      if (trace_) return Follow(trace_->molecule() % state.n_particles + 1, now);
      // the first red molecule from the middle of the left half, as a keyboard picks one
      const gas::ParticleRange red = gas::particles_of(state, gas::Gas::kRed);
      int nearest = red.first;
      double best = std::numeric_limits<double>::infinity();
      for (int k = red.first; k <= red.last; ++k) {
        const double d = std::hypot(state.particles[k].x - state.box_width / 4.0,
                                    state.particles[k].y - state.box_height / 2.0);
        if (d < best) {
          best = d;
          nearest = k;
        }
      }
      return Follow(nearest, now);
    }
    default:
      return 0;
  }
}

bool Session::Checked(Command command) const {
  switch (command) {
    case Command::kZwolnioneTempo:
      return slow_;
    case Command::kSledzonaCzasteczka:
      return trace_.has_value();
    case Command::kDzwiek:
      return heard_;
    default:
      return false;
  }
}

run::StartSettings Session::settings() const {
  run::StartSettings settings = control_.settings();
  settings.sound = heard_;
  return settings;
}

int Session::Pick(double x, double y, double now) {
  if (ended_) return 0;
  const gas::SimulationState& state = ShownState();
  int picked = 0;
  double best = kPickReach;
  for (int k = 1; k <= state.n_particles; ++k) {
    const double d = std::hypot(state.particles[k].x + state.particle_size / 2.0 - x,
                                state.particles[k].y + state.particle_size / 2.0 - y);
    if (d <= best) {
      best = d;
      picked = k;
    }
  }
  if (picked == 0) return 0;
  return Follow(picked, now);
}

int Session::Follow(int molecule, double now) {
  if (molecule == 0) {
    trace_.reset();
  } else {
    trace_.emplace(control_.simulation(), molecule);
  }
  return DrawStill(now);
}

std::optional<measuring::TraceFacts> Session::trace_facts() const {
  if (!trace_) return std::nullopt;
  return trace_->facts(control_.simulation());
}

int Session::SetTemperature(int temperature) {
  if (!ended_) control_.SetTemperature(temperature);
  return 0;
}

int Session::SetGas(gas::Gas which, int species) {
  if (!ended_) control_.SetGas(which, species);
  return 0;
}

int Session::SetParticleChoice(int choice) {
  if (!ended_) control_.SetParticleChoice(choice);
  return 0;
}

void Session::End() {
  StopSeries();
  ended_ = true;
  recording_.End();
}

int Session::AnimationTick(double now) {
  if (ended_ || !control_.switches().animation) return 0;
  if (!slow_ || slow_frame_ == 0) {
    if (slow_) previous_ = control_.simulation();
    control_.AnimationTick();
  }
  if (slow_) slow_frame_ = (slow_frame_ + 1) % kSlowMotion;
  return DrawFrame(now);
}

int Session::ClockTick() {
  if (ended_ || !control_.switches().clock) return 0;
  // in slow motion a second of the clock is a second of the model's time
  if (slow_) {
    slow_clock_ = (slow_clock_ + 1) % kSlowMotion;
    if (slow_clock_ != 0) return 0;
  }
  control_.ClockTick();
  return kClockChanged;
}

void Session::Began() {
  if (trace_) trace_->Restart(control_.simulation());
  recording_.Begin(measuring::run_settings(control_), AtStart(),
                   trace_ ? trace_->tick(control_.simulation()) : measuring::TracedTick{});
  // the next frame shows the vessel without its partition
  descriptions_pending_ = true;
}

void Session::Stepped() {
  stepped_ = true;
  if (trace_) trace_->Stepped(control_.simulation());
  if (trace_ && heard_) {
    const Trace::StepCollisions step = trace_->last_step(control_.simulation());
    for (int k = 0; k < step.molecules; ++k) sound_.Add(sound::Click::kMolecule, step.across);
    for (int k = 0; k < step.walls; ++k) sound_.Add(sound::Click::kWall, step.across);
  }
  UpdateGauges();
  recording_.Record(Recorded(),
                    trace_ ? trace_->tick(control_.simulation()) : measuring::TracedTick{});
}

void Session::SteppedBack() {
  stepped_ = true;
  if (trace_) trace_->SteppedBack(control_.simulation());
  recording_.GoBack(control_.tick());
}

// a new state ends the run recorded, and is described with the frame that first shows it
void Session::Rebuilt() {
  recording_.End();
  descriptions_pending_ = true;
  slow_frame_ = 0;
  if (!trace_) return;
  // the same molecule, where the new state has put it; a count of 2N down to N may leave none
  if (trace_->molecule() > control_.simulation().n_particles) {
    trace_.reset();
  } else {
    trace_->Restart(control_.simulation());
  }
}

const gas::SimulationState& Session::ShownState() {
  const gas::SimulationState& state = control_.simulation();
  if (!slow_ || slow_frame_ == 0) return state;
  // on the way from the last step's state to this one, a frame further each tick
  const double f = static_cast<double>(slow_frame_) / kSlowMotion;
  between_ = state;
  for (int k = 1; k <= state.n_particles; ++k) {
    const gas::TParticle& from = previous_.particles[k];
    gas::TParticle& to = between_.particles[k];
    to.x = from.x + (to.x - from.x) * f;
    to.y = from.y + (to.y - from.y) * f;
  }
  return between_;
}

int Session::DrawStill(double now) {
  slow_frame_ = 0;
  descriptions_pending_ = true;
  return DrawFrame(now);
}

void Session::UpdateGauges() {
  const std::optional<int> share =
      gas::red_share_of_left_half(gas::count_halves(control_.simulation()));
  if (share) gauges_ = views::MixingGauges{*share, 100 - *share};
}

int Session::DrawFrame(double now) {
  const gas::SimulationState& state = ShownState();
  UpdateGauges();
  const std::optional<views::TraceMark> mark =
      trace_ ? std::optional(trace_->mark(state)) : std::nullopt;
  views::box_view(state, face_, vessel_, mark ? &*mark : nullptr);
  if (heard_) sound_.Follow(state);
  const gas::Masses& masses = control_.masses();
  speed_view_.draw(state, face_, speeds_, masses);
  if (state.temperature != curve_temperature_ || masses != curve_masses_) {
    curve_temperature_ = state.temperature;
    curve_masses_ = masses;
    curve_peak_speed_ = views::curve_peak_speed(curve_temperature_, masses);
  }
  facts_ = views::frame_facts(state, curve_peak_speed_, control_.species(gas::Gas::kRed),
                              control_.species(gas::Gas::kYellow));
  if (trace_) facts_.traced = trace_->facts(control_.simulation());
  int changes = kFrameDrawn;
  if (descriptions_pending_ || now - described_ >= kDescriptionInterval) {
    descriptions_pending_ = false;
    described_ = now;
    changes |= kDescriptionsDue;
  }
  return changes;
}

void Session::StartSeries(int runs) {
  if (ended_) return;
  series_.reset();
  series_.emplace(settings(), runs);
}

bool Session::SeriesSlice() {
  if (!series_) return false;
  if (!series_->Advance(measuring::kSeriesSlice)) return true;
  StopSeries();
  return false;
}

void Session::StopSeries() {
  if (!series_) return;
  recording_.AddSeries(series_->TakeRuns(), series_->size());
  series_.reset();
}

measuring::TickRecord Session::Recorded() const {
  return measuring::tick_record(gas::count_halves(control_.simulation()), gauges_.gauge1);
}

measuring::TickRecord Session::AtStart() const {
  // the state itself: a frame may not have shown a state built a moment before
  return measuring::tick_record(gas::count_halves(control_.simulation()), gauges_.gauge1);
}

}  // namespace session
