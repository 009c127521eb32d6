#include "web/page_run.h"

#include <algorithm>
#include <cstddef>

namespace web {

namespace {

// milliseconds between two updates of the pictures' descriptions at most
constexpr double kDescriptionInterval = 1000;

std::unique_ptr<std::uint8_t[]> rgba_buffer(const drawing::Picture& picture) {
  return std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(picture.width()) *
                                          static_cast<std::size_t>(picture.height()) * 4);
}

// 0xffRRGGBB pixels as the bytes red, green, blue, alpha that a canvas's image data holds
void to_rgba(const drawing::Picture& picture, std::uint8_t* out) {
  const std::size_t count =
      static_cast<std::size_t>(picture.width()) * static_cast<std::size_t>(picture.height());
  const drawing::Color* pixels = picture.data();
  for (std::size_t i = 0; i < count; ++i) {
    const drawing::Color pixel = pixels[i];
    out[4 * i] = static_cast<std::uint8_t>(pixel >> 16);
    out[4 * i + 1] = static_cast<std::uint8_t>(pixel >> 8);
    out[4 * i + 2] = static_cast<std::uint8_t>(pixel);
    out[4 * i + 3] = 0xff;
  }
}

std::unique_ptr<gas::RandomSource> random_source(std::optional<std::uint32_t> seed) {
  if (seed) return std::make_unique<gas::SeededRandom>(*seed);
  return std::make_unique<gas::ClockSeededRandom>();
}

}  // namespace

PageRun::PageRun(std::optional<std::uint32_t> seed, double now)
    : random_(random_source(seed)),
      control_(simulation_, *random_),
      vessel_(simulation_.box_width, simulation_.box_height),
      speeds_(views::kSpeedWidth, views::kSpeedHeight),
      vessel_rgba_(rgba_buffer(vessel_)),
      speeds_rgba_(rgba_buffer(speeds_)),
      described_(now) {
  ShowRunState(now);
  DrawFrame();
}

void PageRun::Command(int command, double now) {
  if (ended_) return;
  switch (command) {
    case 0:
      control_.Start();
      break;
    case 1:
      control_.Pauza();
      break;
    case 2:
      control_.Kontynuacja();
      break;
    case 3:
      control_.Restart();
      break;
    default:
      return;
  }
  ShowRunState(now);
}

void PageRun::SetTemperature(int temperature, double now) {
  if (ended_) return;
  control_.SetTemperature(temperature);
  ShowRunState(now);
}

void PageRun::SetParticleChoice(int choice, double now) {
  if (ended_) return;
  control_.SetParticleChoice(choice);
  ShowRunState(now);
}

void PageRun::End() {
  ended_ = true;
  animation_.SetEnabled(false, 0);
  clock_.SetEnabled(false, 0);
}

int PageRun::Advance(double now) {
  int changes = 0;
  // at most one tick of each timer: a late one is not made up
  if (clock_.Take(now)) {
    control_.ClockTick();
    changes |= kClockChanged;
  }
  if (animation_.Take(now)) {
    control_.AnimationTick();
    DrawFrame();
    changes |= kFrameDrawn;
    if (now - described_ >= kDescriptionInterval) {
      described_ = now;
      changes |= kDescriptionsDue;
    }
  }
  return changes;
}

double PageRun::DueIn(double now) const {
  return std::min(animation_.DueIn(now), clock_.DueIn(now));
}

// the timers follow the run control's switches, each keeping its phase while it stays on
void PageRun::ShowRunState(double now) {
  animation_.SetEnabled(control_.switches().animation, now);
  clock_.SetEnabled(control_.switches().clock, now);
}

void PageRun::DrawFrame() {
  // with nobody in the left half the share is undefined: the gauges stay
  if (const std::optional<views::MixingGauges> gauges =
          views::box_view(simulation_, kFace, vessel_)) {
    gauges_ = *gauges;
  }
  speed_view_.draw(simulation_, kFace, speeds_);
  to_rgba(vessel_, vessel_rgba_.get());
  to_rgba(speeds_, speeds_rgba_.get());
}

}  // namespace web
