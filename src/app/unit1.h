// The main window: the vessel, the gauges, the speed distribution, the
// temperature and particle-count controls, the menu and the two timers.
#pragma once

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "controls/gauge.h"
#include "controls/image.h"
#include "controls/menu_bar.h"
#include "controls/radio_group.h"
#include "controls/scroll_bar.h"
#include "controls/static_text.h"
#include "controls/timer.h"
#include "gas/model.h"

/// The one simulation state of the program; the window's operations work on it.
extern gas::SimulationState simulation;

/// The main window. Creating it shows it, builds the first state and draws the
/// first frame; from then on Timer1 animates the gases every 33 ms.
class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);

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
  controls::Image* tlo1;        ///< grey strip under the left half
  controls::Image* tlo2;        ///< grey strip under the right half
  controls::ScrollBar* suwakt;  ///< temperature, 2..8
  QLabel* StaticText2;
  QLabel* StaticText3;
  QLabel* StaticText4;
  controls::RadioGroup* Radion;           ///< particle count: "N" (76) or "2N" (152)
  controls::Timer* Timer2;                ///< the clock, 1000 ms
  controls::StaticText* StaticText_czas;  ///< "t=" and the whole seconds

  /// Draws one frame of the current state: vessel, gauges, speed distribution.
  void rysuj();
  /// Builds a fresh initial state from the two controls; shows "t=0".
  void poczatek();
  /// Advances the gas model by one time step.
  void ruch();

  // the handlers of the timers, the menu commands and the two controls; each
  // switches exactly the settings of the run state that its command changes
  void Timer1Timer();
  void Koniec1Click();
  void Pauza1Click();
  void Restart1Click();
  void Start1Click();
  void Kontynuacja1Click();
  void suwaktChange();
  void Oprogramie1Click();
  void Opisprogramu1Click();
  void RadionClick();
  void Timer2Timer();

 private:
  void FormCreate();
  void buildControls(QWidget* client);
  void buildMenu();
  void describeControls();
  /// Keeps the pictures' descriptions for assistive technology current, at most once a second.
  void describeViews();

  QElapsedTimer described_;  // since the pictures' descriptions were last brought up to date
};
