// One experiment as every front end runs it: the run control with its seeds and settings, the
// pictures with the gauges and what their descriptions speak of, driven by
// the user's commands and settings and by ticks, at times the front end gives. A front end only
// maps it onto its own menu, controls and timers.
#pragma once

#include <cstdint>
#include <optional>

#include "drawing/colors.h"
#include "drawing/picture.h"
#include "gas/model.h"
#include "measuring/recording.h"
#include "measuring/series.h"
#include "run_control/run_control.h"
#include "session/trace.h"
#include "sound/mixing_sound.h"
#include "views/box_view.h"
#include "views/speed_view.h"
#include "views/view_descriptions.h"

namespace session {

using run::Command;

/// What a call changed, for the front end to show: bits of the calls' results.
enum Change : int {
  kFrameDrawn = 1,       ///< the pictures, the gauges and the frame's facts are new
  kClockChanged = 2,     ///< the clock counts a new second
  kDescriptionsDue = 4,  ///< the pictures' descriptions are to be told anew from frame_facts()
};

/// Milliseconds between two updates of the pictures' descriptions at most while the gas moves,
/// so that a screen reader is not flooded.
inline constexpr double kDescriptionInterval = 1000;

/// What the gauges show until a frame has somebody in the left half, percent.
inline constexpr views::MixingGauges kStartGauges{20, 20};

/// Milliseconds between two updates at most of a view of the measurements while a run grows.
inline constexpr double kMeasurementsInterval = 1000;

/// In slow motion, animation ticks to one time step of the model: a quarter of the speed. A
/// collision then takes four frames; slower still, a molecule crossing the vessel takes longer
/// than a class watches it.
inline constexpr int kSlowMotion = 4;

/// How far from a molecule's centre a pointer or a finger still picks it, pixels of the vessel.
inline constexpr double kPickReach = 16;

/// One experiment. Times are milliseconds on the front end's own clock, which never goes back.
/// Every run, from Start to Restart (or a new setting, or the end), is recorded tick by tick:
/// tick 0 is the state at Start, each later one a time step of the model. In slow motion the
/// model steps at every kSlowMotion-th animation tick and the frames between show the molecules
/// on their way from one step to the next; the clock keeps the model's pace, so that the run,
/// its record and its clock are those of the run at full speed.
class Session : run::RunWatcher {
 public:
  /// Runs the experiment on `simulation`, which must outlive the session (the desktop keeps it as
  /// the program's one state), from `settings` (see run::RunControl for the seeds). The first
  /// state is built and drawn at once, with `face`
  /// where the pictures meet the window, at `now`; its descriptions are due.
  Session(gas::SimulationState& simulation, const run::StartSettings& settings, drawing::Color face,
          double now);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  /// A command of the run (see run::command_rows); a disabled one, or one the front end
  /// carries out, changes nothing. Returns the Change bits.
  int Run(Command command, double now);
  /// Whether `command` can be chosen now; none can once the session has ended.
  bool Enabled(Command command) const { return !ended_ && control_.Enabled(command); }
  /// Whether a checkable command is on: slow motion, a traced molecule, the sound.
  bool Checked(Command command) const;
  /// Follows the molecule drawn nearest (`x`, `y`), pixels of the vessel, if one is within
  /// kPickReach of it. Returns the Change bits.
  int Pick(double x, double y, double now);
  /// A new temperature setting (see run::RunControl::SetTemperature). Returns the Change bits.
  int SetTemperature(int temperature);
  /// A new gas for `which`, its place in gas::kSpecies (see run::RunControl::SetGas). Returns the
  /// Change bits.
  int SetGas(gas::Gas which, int species);
  /// A new particle count's choice, 0 for N, 1 for 2N. Returns the Change bits.
  int SetParticleChoice(int choice);
  /// Begins a series of `runs` runs of the settings the state was built from (see
  /// measuring::Series), in place of any series under way, which is dropped.
  void StartSeries(int runs);
  /// One slice of the series' work, measuring::kSeriesSlice time steps at most; once its runs
  /// are done, the recording keeps them. Returns whether the series is still under way.
  bool SeriesSlice();
  /// Stops the series under way; the recording keeps the runs it has done.
  void StopSeries();
  /// The series under way, if one is.
  const measuring::Series* series() const { return series_ ? &*series_ : nullptr; }
  /// Renders the next `frames` frames of the gas heard (see sound::MixingSound), two channels
  /// interleaved, into `out`: where the frames shown have put the gases, and a click for each
  /// collision of the traced molecule since the last call. The front end asks for them while
  /// Checked(Command::kDzwiek), as fast as its device plays them.
  void RenderSound(float* out, int frames) { sound_.Render(out, frames); }
  /// The program has ended: from now on nothing ticks and no command or setting changes anything.
  void End();
  bool ended() const { return ended_; }

  /// One tick of the animation timer, which runs while switches().animation (see
  /// session::Timers): the model's time step and a frame. Returns the Change bits.
  int AnimationTick(double now);
  /// One tick of the clock timer, which runs while switches().clock: a second. Returns the
  /// Change bits.
  int ClockTick();

  /// The Enabled settings of the commands, the controls and the two timers.
  const run::Switches& switches() const { return control_.switches(); }
  /// The state, whose `elapsed` is the clock's count of whole seconds.
  const gas::SimulationState& simulation() const { return control_.simulation(); }
  /// The temperature setting.
  int temperature() const { return control_.temperature(); }
  /// The particle count's choice: 0 for N, 1 for 2N.
  int particle_choice() const { return control_.particle_choice(); }
  /// The seed of the state, which a run from Start on is built from: given it back with the
  /// settings, the program repeats the run.
  std::uint32_t seed() const { return control_.seed(); }
  /// The place in gas::kSpecies of the gas `which` holds.
  int species(gas::Gas which) const { return control_.species(which); }
  /// The settings that repeat the run: its seed, temperature, particle count, gases and sound.
  run::StartSettings settings() const;

  /// The vessel as last drawn, box_width x box_height pixels.
  const drawing::Picture& vessel() const { return vessel_; }
  /// The speed picture as last drawn, views::kSpeedWidth x views::kSpeedHeight pixels.
  const drawing::Picture& speeds() const { return speeds_; }
  /// The gauges as they stand: with nobody in the left half of a frame, they keep their values.
  const views::MixingGauges& gauges() const { return gauges_; }
  /// What the last frame shows, in the numbers its descriptions give.
  const views::FrameFacts& frame_facts() const { return facts_; }
  /// Every run since the session began, as recorded.
  const measuring::Recording& recording() const { return recording_; }
  /// The traced molecule's numbers; none while no molecule is traced.
  std::optional<measuring::TraceFacts> trace_facts() const;

 private:
  // what the run control did: a run began, a new state, a time step (told to the trace, its
  // tick recorded) and one taken back
  void Began() override;
  void Rebuilt() override;
  void Stepped() override;
  void SteppedBack() override;
  gas::StepObserver* watching() override { return trace_ ? &*trace_ : nullptr; }
  // the view commands
  int RunView(Command command, double now);
  // follows `molecule` from where it is now, or nobody (0)
  int Follow(int molecule, double now);
  // draws the model's state as it stands, a frame whose descriptions are due at once
  int DrawStill(double now);
  int DrawFrame(double now);
  // the model's state after a time step, as a run records it
  measuring::TickRecord Recorded() const;
  // the state the frame shows: the model's, or in slow motion on its way to it
  const gas::SimulationState& ShownState();
  // the gauges of the model's state; with nobody in the left half they keep their values
  void UpdateGauges();
  // the state at Start, as a run records it as its tick 0
  measuring::TickRecord AtStart() const;

  run::RunControl control_;
  drawing::Color face_;
  drawing::Picture vessel_, speeds_;
  views::SpeedView speed_view_;
  views::MixingGauges gauges_ = kStartGauges;
  views::FrameFacts facts_;
  measuring::Recording recording_;
  double curve_peak_speed_ = 0;    // of the curve at curve_temperature_ and curve_masses_
  double curve_temperature_ = -1;  // not a setting: worked out at the first frame
  gas::Masses curve_masses_;
  double described_ = 0;              // when the descriptions were last due
  bool descriptions_pending_ = true;  // due with the next frame, whatever the interval
  bool ended_ = false;
  std::optional<Trace> trace_;
  std::optional<measuring::Series> series_;
  bool stepped_ = false;  // whether the model's time moved in the command being carried out
  bool slow_ = false;
  bool heard_ = false;  // the sound on
  sound::MixingSound sound_;
  int slow_frame_ = 0;             // frames since the last time step, in slow motion
  int slow_clock_ = 0;             // clock ticks since the clock's last second, in slow motion
  gas::SimulationState previous_;  // the model's state before its last time step
  gas::SimulationState between_;   // the state a frame between two time steps shows
};

}  // namespace session
