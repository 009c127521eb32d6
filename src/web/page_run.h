// The experiment as the page runs it: the run control with its two timers, the pictures with
// the gauges, and what the page's screen-reader texts speak of, all worked out here so that
// the page's script only passes events in and takes state and pixels out.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "drawing/colors.h"
#include "drawing/picture.h"
#include "gas/model.h"
#include "gas/random_source.h"
#include "run_control/run_control.h"
#include "run_control/ticker.h"
#include "views/box_view.h"
#include "views/speed_view.h"

namespace web {

/// The face the pictures meet the page with: the desktop's classic light grey.
inline constexpr drawing::Color kFace = drawing::rgb(239, 239, 239);

/// What an event changed, for the page to show: bits of PageRun::Advance's result.
enum Changes : int {
  kFrameDrawn = 1,       ///< the pictures and the gauges are new
  kClockChanged = 2,     ///< the clock shows a new count
  kDescriptionsDue = 4,  ///< the pictures' descriptions may be brought up to date
};

/// One run of the experiment in a page, timed by the page's clock in milliseconds.
class PageRun {
 public:
  /// The first state, drawn at once, from a generator seeded with `seed`, or from the clock
  /// when there is none; the animation starts ticking at `now`.
  PageRun(std::optional<std::uint32_t> seed, double now);

  /// A menu command: 0 Start, 1 Pauza, 2 Kontynuacja, 3 Restart; anything else is ignored.
  void Command(int command, double now);
  /// A new temperature setting, 2..8.
  void SetTemperature(int temperature, double now);
  /// A new particle count's choice: 0 for N, 1 for 2N.
  void SetParticleChoice(int choice, double now);
  /// The program has ended: both timers stop for good.
  void End();

  /// Runs every tick due at `now`, each as its timer would: a step and a frame, or a second.
  /// Returns the Changes.
  int Advance(double now);
  /// Milliseconds from `now` to the next tick; infinity when no timer runs.
  double DueIn(double now) const;

  const run::RunControl& control() const { return control_; }
  const views::MixingGauges& gauges() const { return gauges_; }
  /// The pictures as the page's canvases take them: 8-bit red, green, blue, alpha per pixel.
  const std::uint8_t* vessel_rgba() const { return vessel_rgba_.get(); }
  const std::uint8_t* speeds_rgba() const { return speeds_rgba_.get(); }

 private:
  void ShowRunState(double now);
  void DrawFrame();

  std::unique_ptr<gas::RandomSource> random_;
  gas::SimulationState simulation_;
  run::RunControl control_;
  run::Ticker animation_{run::kTickInterval};
  run::Ticker clock_{run::kClockInterval};
  drawing::Picture vessel_, speeds_;
  views::SpeedView speed_view_;
  views::MixingGauges gauges_{20, 20};
  std::unique_ptr<std::uint8_t[]> vessel_rgba_, speeds_rgba_;
  double described_ = 0;  // when the descriptions were last due
  bool ended_ = false;
};

}  // namespace web
