// The main window: the vessel, the gauges, the speed distribution, the
// temperature and particle-count controls, the menu and the two timers.
#pragma once

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/measurement_window.h"
#include "app/series_window.h"
#include "app/sound_output.h"
#include "controls/gauge.h"
#include "controls/image.h"
#include "controls/menu_bar.h"
#include "controls/radio_group.h"
#include "controls/scroll_bar.h"
#include "controls/static_text.h"
#include "controls/timer.h"
#include "drawing/picture.h"
#include "gas/model.h"
#include "layout/windows.h"
#include "run_control/commands.h"
#include "session/session.h"

/// The one simulation state of the program; the window's operations work on it.
extern gas::SimulationState simulation;

/// The main window. Creating it builds the first state, shows the window and the first frame;
/// from then on Timer1 draws a frame every 33 ms while the gas moves. The window maps the session's
/// run onto its menu, controls and timers and keeps no run logic of its own.
class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  /// settings: what the experiment starts with (see run::RunControl for the seeds).
  explicit TForm1(QWidget* parent = nullptr, const run::StartSettings& settings = {});

  controls::Image* rys1;    ///< the vessel, 480 x 240 pixels
  controls::Timer* Timer1;  ///< the animation tick, 33 ms
  controls::Gauge* Gauge1;  ///< red share of the left half, percent
  controls::Image* rys2;    ///< the speed distribution, 140 x 110 pixels
  QLabel* StaticText1;
  controls::Gauge* Gauge2;  ///< 100 minus Gauge1
  controls::MenuBar* MainMenu1;
  QAction* Start1;
  QAction* Pauza1;
  QAction* Restart1;
  QAction* Koniec1;
  QMenu* Pomoc1;
  QAction* Opisprogramu1;
  QAction* Oprogramie1;
  QAction* Kontynuacja1;
  QAction* Krok1;                    ///< one time step while the gas stands still
  QAction* KrokWstecz1;              ///< back to the tick before while the gas stands still
  QMenu* Gazy1;                      ///< the gas each half holds, chosen before Start
  QMenu* Widok1;                     ///< how the gas is shown
  QAction* Zwolnionetempo1;          ///< slow motion, checkable
  QAction* Sledzonaczasteczka1;      ///< a traced molecule, checkable
  QAction* Dzwiek1;                  ///< the gas heard, checkable
  QMenu* Pomiary1;                   ///< the measurements of the mixing
  QAction* Wykresmieszania1;         ///< opens the measurement window
  QAction* Odsluchajwykres1;         ///< plays the newest run's line of the plot
  QAction* Seriapomiarow1;           ///< opens the series window
  QAction* Zapiszpomiary1;           ///< saves every recorded run for a spreadsheet
  QAction* Powtorztodoswiadczenie1;  ///< shows how to repeat the run
  controls::Image* tlo1;             ///< grey strip under the left half
  controls::Image* tlo2;             ///< grey strip under the right half
  controls::ScrollBar* suwakt;       ///< temperature, 2..8
  QLabel* StaticText2;
  QLabel* StaticText3;
  QLabel* StaticText4;
  controls::RadioGroup* Radion;           ///< particle count: "N" (76) or "2N" (152)
  controls::Timer* Timer2;                ///< the clock, 1000 ms
  controls::StaticText* StaticText_czas;  ///< "t=" and the whole seconds

  /// Shows the frame the session drew last: vessel, gauges, speed distribution.
  void rysuj();

  /// A command of the menu bar (see run::command_rows): the session carries out the run's
  /// commands, the window its own.
  void command(run::Command command);

  // the handlers of the timers, the window's own commands and the two controls; each passes
  // what it is told to the session and shows what that changed
  void Timer1Timer();
  void Koniec1Click();
  void suwaktChange();
  void Oprogramie1Click();
  void Opisprogramu1Click();
  void RadionClick();
  /// A click or a tap on the vessel at `at`: the molecule there is traced.
  void rys1Click(QPoint at);
  void Timer2Timer();
  void Wykresmieszania1Click();
  void Dzwiek1Click();
  void Odsluchajwykres1Click();
  void Seriapomiarow1Click();
  void Zapiszpomiary1Click();
  void Powtorztodoswiadczenie1Click();

  /// Writes every recorded run into `path` as a spreadsheet file in the window's language; false,
  /// with a message to the user, when it cannot. The records stay either way.
  bool saveMeasurements(const QString& path);
  /// The experiment the window shows.
  const session::Session& session() const { return session_; }
  /// The measurement window, once it has been opened; null before.
  MeasurementWindow* measurementWindow() const { return measurements_; }
  /// The series window, once it has been opened; null before.
  SeriesWindow* seriesWindow() const { return series_; }
  /// What plays the sound.
  const SoundOutput* soundOutput() const { return sound_; }

 private:
  void FormCreate();
  void buildControls(QWidget* client);
  void buildMenu();
  /// Adds the command of `row` to `menu` (the bar or one of its menus).
  QAction* addCommand(QWidget* menu, const run::CommandRow& row);
  /// Adds to `menu` each gas's choice of the gases, a section of radio items a gas.
  void addGasChoices(QMenu* menu);
  QAction* action(run::Command command) const;
  void describeControls();
  /// Sets the commands, the controls, the timers and the clock as the session has them.
  void showRunState();
  /// Shows what a call of the session changed (its session::Change bits).
  void showChanges(int changes);
  /// Tells assistive technology the pictures' descriptions of the frame shown; after the first
  /// frame only while it listens, as there is nobody else to tell.
  void describeViews();
  /// Plays the gas as the session has Dźwięk; where it cannot, the sound is lost (soundLost).
  void followSound();
  /// No sound can be played: Dźwięk goes off, and the user is told.
  void soundLost();
  /// Tells the user that no sound can be played, as a message beside the window.
  void sayNoSound();
  /// Milliseconds since the window was made, the session's time.
  double now() const;

  QElapsedTimer clock_;
  session::Session session_;
  drawing::Picture strip_{
      layout::main_window::kStripLeft.width,
      layout::main_window::kStripLeft.height};  // the grey strip both halves stand on
  bool described_ = false;                      // whether the first frame has been described
  MeasurementWindow* measurements_ = nullptr;
  SeriesWindow* series_ = nullptr;
  SoundOutput* sound_ = nullptr;
  std::vector<QAction*> actions_;  // by command, in the order of run::command_rows
  // each gas's radio items, by gas and then by place in the gases' list
  std::vector<std::vector<QAction*>> gas_actions_;
};
