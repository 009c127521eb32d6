// The narrow door between the page's script and the core: plain functions of numbers that take
// the user's events in and hand the run's state and the pictures' pixels out.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "gas/measurements.h"
#include "run_control/seed.h"
#include "text/marked_text.h"
#include "views/speed_summary.h"
#include "web/page_run.h"

namespace {

std::optional<web::PageRun> page;

// what merenka_state reports, by number
enum State : int {
  kElapsed,
  kGauge1,
  kGauge2,
  kTemperature,
  kParticleChoice,
  kPartitionRemoved,
  kRedLeft,
  kYellowLeft,
  kRedRight,
  kYellowRight,
  kFullestCount,
  kFullestSpeed,
  kCurvePeakSpeed,
  kMeanSpeed,
  kBeyond,
  kBeyondSpeed,
  kMinTemperature,
  kMaxTemperature,
};

}  // namespace

extern "C" {

/// Opens the run: seeded with the seed written in `seed_text` when it is a valid one (see
/// run::parse_seed), from the clock otherwise. Returns 1 when the seed was taken, 0 when none
/// was given or it was not valid. Draws the first frame at once.
EMSCRIPTEN_KEEPALIVE int merenka_open(const char* seed_text, double now) {
  const std::optional<std::uint32_t> seed =
      seed_text ? run::parse_seed(std::string_view(seed_text)) : std::nullopt;
  page.emplace(seed, now);
  return seed ? 1 : 0;
}

/// A menu command: 0 Start, 1 Pauza, 2 Kontynuacja, 3 Restart.
EMSCRIPTEN_KEEPALIVE void merenka_command(int command, double now) {
  if (page) page->Command(command, now);
}

/// A new temperature setting.
EMSCRIPTEN_KEEPALIVE void merenka_set_temperature(int temperature, double now) {
  if (page) page->SetTemperature(temperature, now);
}

/// A new particle count's choice: 0 for N, 1 for 2N.
EMSCRIPTEN_KEEPALIVE void merenka_set_particles(int choice, double now) {
  if (page) page->SetParticleChoice(choice, now);
}

/// The program has ended: nothing ticks any more.
EMSCRIPTEN_KEEPALIVE void merenka_end() {
  if (page) page->End();
}

/// Runs the ticks due at `now`; returns the web::Changes bits.
EMSCRIPTEN_KEEPALIVE int merenka_advance(double now) { return page ? page->Advance(now) : 0; }

/// Milliseconds from `now` to the next tick; -1 when nothing ticks.
EMSCRIPTEN_KEEPALIVE double merenka_due_in(double now) {
  const double due = page ? page->DueIn(now) : -1;
  return due == due && due < 1e300 ? due : -1;
}

/// The Enabled settings as bits: 1 Start, 2 Pauza, 4 Kontynuacja, 8 Restart, 16 the temperature
/// and the particle count, 32 the animation, 64 the clock.
EMSCRIPTEN_KEEPALIVE int merenka_switches() {
  if (!page) return 0;
  const run::Switches& on = page->control().switches();
  return (on.start ? 1 : 0) | (on.pauza ? 2 : 0) | (on.kontynuacja ? 4 : 0) | (on.restart ? 8 : 0) |
         (on.settings ? 16 : 0) | (on.animation ? 32 : 0) | (on.clock ? 64 : 0);
}

/// One number of the run's state, by its State number; 0 for an unknown one.
EMSCRIPTEN_KEEPALIVE int merenka_state(int what) {
  if (!page) return 0;
  const gas::SimulationState& state = page->control().simulation();
  switch (what) {
    case kElapsed:
      return state.elapsed;
    case kGauge1:
      return page->gauges().gauge1;
    case kGauge2:
      return page->gauges().gauge2;
    case kTemperature:
      return page->control().temperature();
    case kParticleChoice:
      return page->control().particle_choice();
    case kPartitionRemoved:
      return state.partition_removed ? 1 : 0;
    case kMinTemperature:
      return run::kMinTemperature;
    case kMaxTemperature:
      return run::kMaxTemperature;
    default:
      break;
  }
  const gas::HalfCounts halves = gas::count_halves(state);
  const views::SpeedSummary speeds = views::speed_summary(state);
  switch (what) {
    case kRedLeft:
      return halves.red_left;
    case kYellowLeft:
      return halves.yellow_left;
    case kRedRight:
      return halves.red_right;
    case kYellowRight:
      return halves.yellow_right;
    case kFullestCount:
      return speeds.fullest_count;
    case kFullestSpeed:
      return speeds.fullest_speed;
    case kCurvePeakSpeed:
      return speeds.curve_peak_speed;
    case kMeanSpeed:
      return speeds.mean_speed;
    case kBeyond:
      return speeds.beyond;
    case kBeyondSpeed:
      return speeds.beyond_speed;
    default:
      return 0;
  }
}

/// The pixels of a picture, 0 the vessel (480 x 240), 1 the speeds (140 x 110), as bytes red,
/// green, blue, alpha row by row; null for another picture.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* merenka_pixels(int picture) {
  if (!page) return nullptr;
  if (picture == 0) return page->vessel_rgba();
  if (picture == 1) return page->speeds_rgba();
  return nullptr;
}

/// The runs of a marked paragraph (see text::split_marked_text), UTF-8: each run is its mark's
/// number (0 plain, 1 blue, 2 yellow, 3 red, 4 the address), a unit separator (0x1f) and its
/// text, and the runs are parted by record separators (0x1e). Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* merenka_split_marked_text(const char* paragraph,
                                                           const char* address) {
  static std::string runs;
  runs.clear();
  if (paragraph == nullptr || address == nullptr) return runs.c_str();
  for (const text::MarkedRun& run : text::split_marked_text(paragraph, address)) {
    if (!runs.empty()) runs += '\x1e';
    runs += static_cast<char>('0' + static_cast<int>(run.mark));
    runs += '\x1f';
    runs += run.text;
  }
  return runs.c_str();
}

}  // extern "C"
