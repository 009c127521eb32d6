/*
 * Drives the main window as a user would, through its menu commands, scroll bar, radio items and
 * timer slots, and checks what it shows against the global simulation. A test first builds its own
 * TForm1, then brings it to the wanted run state, and only then reads simulation, which belongs to
 * the process and not to the form. Some tests call Timer1Timer or Timer2Timer directly to step
 * without waiting; others let the event loop run in real time, because there the timers themselves
 * are under test.
 */
#include "app/unit1.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <array>
#include <functional>

#include "app/button_face.h"
#include "drawing/colors.h"
#include "menu_rows.h"
#include "run_states.h"

namespace {

// ---- the run state as the window shows it: the menu, the controls, the timers ----

using run_test::Command;
using run_test::kPaths;
using run_test::kStates;
using run_test::RunState;
using enum run_test::Command;

// The order of the flags is the order of the entries in kStates, as the two are compared position
// by position. The last member comes from the global simulation, so it describes the form only
// while no other form has been built since.
RunState run_state(const TForm1& form) {
  return {{form.Start1->isEnabled(), form.Pauza1->isEnabled(), form.Kontynuacja1->isEnabled(),
           form.Restart1->isEnabled(), form.suwakt->isEnabled(), form.Timer1->isEnabled(),
           form.Timer2->isEnabled()},
          simulation.partition_removed};
}

// The command's value is used as the index, so the enumerators must run from 0 to 3 in the order
// of this array.
QAction* action(const TForm1& form, Command command) {
  const std::array<QAction*, 4> actions{form.Start1, form.Pauza1, form.Kontynuacja1, form.Restart1};
  return actions[command];
}

// the user chooses a menu command; a disabled one cannot be chosen
void choose(TForm1& form, Command command) { action(form, command)->trigger(); }

// The path is replayed from the state of a newly built window, so nothing may be chosen on the
// form before this call.
void reach(TForm1& form, int state) {
  for (Command command : kPaths[state]) choose(form, command);
}

// copies the live particles, to tell one initial state from another
std::vector<gas::TParticle> live_particles() {
  // Live particles occupy the slots 1 to n_particles: with 76 of them, elements 1 to 76 are copied
  // and slot 0 is left out.
  return {simulation.particles.begin() + 1,
          simulation.particles.begin() + 1 + simulation.n_particles};
}

// The comparison is exact, with no tolerance, and lists of different length are unequal, so a
// changed particle count also counts as another state.
bool same_particles(const std::vector<gas::TParticle>& a, const std::vector<gas::TParticle>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& p, const auto& q) {
    return p.x == q.x && p.y == q.y && p.vx == q.vx && p.vy == q.vy;
  });
}

TEST(MainWindow, StartUp) {
  TForm1 form;
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.windowTitle(), QString("Merenka w gazach"));
  EXPECT_EQ(form.centralWidget()->size(), QSize(634, 355));
  // Equal minimum and maximum sizes are what keep the user from resizing the window.
  EXPECT_EQ(form.minimumSize(), form.maximumSize());
  EXPECT_EQ(run_state(form), kStates[1]);
  EXPECT_TRUE(form.Radion->isEnabled());
  EXPECT_TRUE(form.Koniec1->isEnabled());
  EXPECT_EQ(form.Timer1->interval(), 33);
  EXPECT_EQ(form.Timer2->interval(), 1000);

  EXPECT_EQ(simulation.n_particles, 76);
  EXPECT_EQ(simulation.temperature, 4.0);
  EXPECT_EQ(simulation.box_width, 480);
  EXPECT_EQ(simulation.box_height, 240);
  EXPECT_EQ(form.StaticText_czas->text(), QString("t=0"));
  EXPECT_EQ(form.Gauge1->progress(), 100);
  EXPECT_EQ(form.Gauge2->progress(), 0);
  // the first frame is drawn before any tick: the partition stands in the middle
  for (int y : {0, 120, 239}) {
    // Column 240 is the middle of the 480 wide box; rows 0, 120 and 239 are its top, its middle
    // and its last row.
    EXPECT_EQ(form.rys1->picture().pixel(240, y), buttonFace()) << y;
  }
}

TEST(MainWindow, MenuBarHoldsTheCommandsOfTheRowsInTheirOrder) {
  TForm1 form;
  EXPECT_EQ(menusOfTheWindow(form), menusOfTheRows());
  EXPECT_EQ(form.Start1->menu(), nullptr);
}

// the run control's rules are tested on their own; here the window is seen to show them: every
// setting of the menu, the controls and the timers in every state
class RunStateShown : public testing::TestWithParam<int> {};

TEST_P(RunStateShown, OnTheMenuTheControlsAndTheTimers) {
  TForm1 form;
  reach(form, GetParam());
  EXPECT_EQ(run_state(form), kStates[GetParam()]);
  // RunState has no entry for the radio group, so it is tied to the scroll bar here: both are
  // enabled or both disabled.
  EXPECT_EQ(form.Radion->isEnabled(), form.suwakt->isEnabled());
}

// The end of the range is not included, so this runs states 1 to 9.
INSTANTIATE_TEST_SUITE_P(EveryState, RunStateShown, testing::Range(1, 10),
                         [](const testing::TestParamInfo<int>& info) {
                           return std::string("State").append(std::to_string(info.param));
                         });

TEST(RunControl, DisabledCommandChangesNothing) {
  TForm1 form;
  choose(form, kStart);
  ASSERT_FALSE(form.Start1->isEnabled());
  const auto particles = live_particles();
  // Triggering a disabled QAction does nothing, so the state reached by the first Start and its
  // particles must both survive this call.
  choose(form, kStart);
  EXPECT_EQ(run_state(form), kStates[2]);
  EXPECT_TRUE(same_particles(particles, live_particles()));
}

class Rebuild : public testing::TestWithParam<int> {};

TEST_P(Rebuild, NewTemperatureRebuildsAndKeepsTheRunState) {
  const int state = GetParam();
  TForm1 form;
  reach(form, state);
  // One tick makes the clock nonzero, so the zero checked below proves a reset. The direct call
  // works even in states whose clock timer is stopped.
  form.Timer2Timer();
  const auto before = live_particles();
  form.suwakt->setValue(6);
  EXPECT_EQ(run_state(form), kStates[state]);
  EXPECT_EQ(simulation.temperature, 6.0);
  // The limits checked in these tests agree with 240 times the square root of the temperature,
  // rounded: 240 * 2.449 gives 588 for 6, and 2 and 8 give 339 and 679.
  EXPECT_EQ(simulation.speed_limit, 588);
  EXPECT_EQ(simulation.elapsed, 0);
  EXPECT_EQ(form.StaticText_czas->text(), QString("t=0"));
  EXPECT_FALSE(same_particles(before, live_particles()));
}

INSTANTIATE_TEST_SUITE_P(StatesWithControlsEnabled, Rebuild, testing::Values(1, 5, 6, 8, 9),
                         [](const testing::TestParamInfo<int>& info) {
                           return std::string("State").append(std::to_string(info.param));
                         });

TEST(Clock, CountsOnlyWhileTheClockTimerRuns) {
  TForm1 form;
  // 1300 ms leaves room for exactly one tick of a 1000 ms timer, with 300 ms to spare for a slow
  // machine and 700 ms before a second tick.
  QTest::qWait(1300);
  EXPECT_EQ(form.StaticText_czas->text(), QString("t=0"));
  choose(form, kStart);
  QTest::qWait(1300);
  EXPECT_EQ(form.StaticText_czas->text(), QString("t=1"));
  choose(form, kPauza);
  QTest::qWait(1300);
  EXPECT_EQ(form.StaticText_czas->text(), QString("t=1"));
  // resumes from the kept count
  choose(form, kKontynuacja);
  // Called before the event loop runs again, so no real tick can slip in and the count goes from 1
  // to exactly 2.
  form.Timer2Timer();
  EXPECT_EQ(form.StaticText_czas->text(), QString("t=2"));
  EXPECT_EQ(simulation.elapsed, 2);
}

TEST(Clock, GoesOnAcrossStartWhenAlreadyRunning) {
  TForm1 form;
  choose(form, kKontynuacja);  // state 8: the clock runs before Start
  for (int tick = 0; tick < 5; ++tick) form.Timer2Timer();
  choose(form, kStart);
  // Five ticks before Start and one after make 6; a Start that cleared the count would show 1.
  form.Timer2Timer();
  EXPECT_EQ(form.StaticText_czas->text(), QString("t=6"));
}

TEST(Clock, StartKeepsThePhaseOfARunningClock) {
  TForm1 form;
  choose(form, kKontynuacja);
  QSignalSpy ticks(form.Timer2, &controls::Timer::OnTimer);
  // After 600 ms of a 1000 ms period the next tick is due in about 400 ms, inside the 750 ms wait
  // below, while a restarted timer would miss it.
  QTest::qWait(600);
  choose(form, kStart);
  // a restarted clock would tick a whole second after Start
  EXPECT_TRUE(ticks.wait(750));
}

TEST(Clock, RebuildShowsZeroAtOnce) {
  TForm1 form;
  choose(form, kKontynuacja);
  form.Timer2Timer();
  form.Timer2Timer();
  ASSERT_EQ(form.StaticText_czas->text(), QString("t=2"));
  QTest::keyClick(form.suwakt, Qt::Key_Right);
  EXPECT_EQ(form.StaticText_czas->text(), QString("t=0"));
  // The next tick shows 1 and not 3, so the count itself was reset along with the text.
  form.Timer2Timer();
  EXPECT_EQ(form.StaticText_czas->text(), QString("t=1"));
}

TEST(Controls, EveryNewScrollBarPositionRebuilds) {
  TForm1 form;
  form.suwakt->setValue(2);
  // Holds the slider as a mouse drag does, so the rebuilds must come during the drag and not only
  // at its release.
  form.suwakt->setSliderDown(true);
  for (int position = 3; position <= 8; ++position) {
    const auto before = live_particles();
    form.suwakt->setSliderPosition(position);
    EXPECT_EQ(simulation.temperature, position);
    EXPECT_FALSE(same_particles(before, live_particles())) << position;
  }
  form.suwakt->setSliderDown(false);

  // Home and End go to the ends of the bar's range, which fixes the temperatures the user can
  // choose at 2 to 8.
  QTest::keyClick(form.suwakt, Qt::Key_Home);
  EXPECT_EQ(simulation.temperature, 2.0);
  EXPECT_EQ(simulation.speed_limit, 339);
  QTest::keyClick(form.suwakt, Qt::Key_End);
  EXPECT_EQ(simulation.temperature, 8.0);
  EXPECT_EQ(simulation.speed_limit, 679);
}

TEST(Controls, ParticleCountRebuildsOnlyOnARealChange) {
  TForm1 form;
  choose(form, kKontynuacja);
  form.Timer2Timer();
  // Item 0 already stands for the current 76 particles; the clock staying at 1 shows that no
  // rebuild took place.
  QTest::mouseClick(form.Radion->item(0), Qt::LeftButton);
  EXPECT_EQ(simulation.n_particles, 76);
  EXPECT_EQ(form.StaticText_czas->text(), QString("t=1"));

  QTest::mouseClick(form.Radion->item(1), Qt::LeftButton);
  EXPECT_EQ(simulation.n_particles, 152);
  EXPECT_EQ(simulation.n_half, 76);
  EXPECT_EQ(form.StaticText_czas->text(), QString("t=0"));
  const auto before = live_particles();
  QTest::mouseClick(form.Radion->item(1), Qt::LeftButton);
  EXPECT_TRUE(same_particles(before, live_particles()));
}

TEST(Animation, TicksMoveTheGasAndPauseFreezesThePicture) {
  TForm1 form;
  const drawing::Picture first = form.rys1->picture();
  // Long enough for several frames of the 33 ms timer.
  QTest::qWait(200);
  EXPECT_FALSE(form.rys1->picture() == first);

  choose(form, kPauza);
  const drawing::Picture frozen = form.rys1->picture();
  const drawing::Picture histogram = form.rys2->picture();
  const auto particles = live_particles();
  const int gauge1 = form.Gauge1->progress();
  // a new temperature while paused shows only in the clock
  form.suwakt->setValue(7);
  QTest::qWait(200);
  EXPECT_TRUE(form.rys1->picture() == frozen);
  EXPECT_TRUE(form.rys2->picture() == histogram);
  EXPECT_EQ(form.Gauge1->progress(), gauge1);
  EXPECT_EQ(form.StaticText_czas->text(), QString("t=0"));
  // The gas was rebuilt although the picture stood still, so the two are out of step until the
  // next frame is drawn.
  EXPECT_FALSE(same_particles(particles, live_particles()));
}

TEST(Animation, StartWhilePausedKeepsThePartitionOnThePicture) {
  TForm1 form;
  choose(form, kPauza);
  choose(form, kStart);
  QTest::qWait(100);
  EXPECT_EQ(form.rys1->picture().pixel(240, 120), buttonFace());
  choose(form, kKontynuacja);
  QTest::qWait(200);
  // after a frame the partition is gone: no column of the middle is all grey
  const drawing::Picture& picture = form.rys1->picture();
  int grey = 0;
  // Each comparison adds 0 or 1. A standing partition would give 240, so a single pixel of another
  // colour is enough to show it gone.
  for (int y = 0; y < 240; ++y) grey += picture.pixel(240, y) == buttonFace();
  EXPECT_LT(grey, 240);
}

TEST(Animation, RestartGivesAnotherInitialState) {
  TForm1 form;
  choose(form, kPauza);
  choose(form, kRestart);
  const auto first = live_particles();
  // Both states compared come from Restart, so the difference is not due to the command that led
  // to them.
  choose(form, kRestart);
  EXPECT_FALSE(same_particles(first, live_particles()));
  EXPECT_EQ(form.StaticText_czas->text(), QString("t=0"));
  EXPECT_TRUE(form.Timer1->isEnabled());
}

TEST(MainWindow, WindowShowsEveryViewInItsPlace) {
  TForm1 form;
  const QImage window = form.centralWidget()->grab().toImage();
  // the vessel: the partition over column 240, black where no particle lies
  EXPECT_EQ(window.pixel(4 + 240, 28 + 5), buttonFace());
  int black = 0;
  // Samples 69 columns in steps of 7 near the top of the vessel; more than 40 must be black, which
  // leaves room for particles that happen to lie there.
  for (int x = 4; x < 484; x += 7) black += window.pixel(x, 28 + 1) == drawing::clBlack;
  EXPECT_GT(black, 40);
  // the gauges: red over the left one (100), yellow over the right one (0)
  EXPECT_EQ(window.pixel(85 + 3, 274 + 3), drawing::clRed);
  EXPECT_EQ(window.pixel(325 + 3, 274 + 3), drawing::clYellow);
  // the grey strips around the gauges
  EXPECT_EQ(window.pixel(4 + 10, 270 + 10), drawing::clGray);
  EXPECT_EQ(window.pixel(246 + 10, 270 + 10), drawing::clGray);
  // the histogram's frame and its background right of the last bar
  EXPECT_EQ(window.pixel(490 + 139, 39 + 50), drawing::clBlack);
  EXPECT_EQ(window.pixel(490 + 138, 39 + 108), buttonFace());
  // some red bar stands on the histogram's base
  int red = 0;
  for (int x = 490; x < 490 + 137; ++x) red += window.pixel(x, 39 + 108) == drawing::clRed;
  EXPECT_GT(red, 0);
}

TEST(MainWindow, SameSeedGivesTheSameExperiment) {
  // Returns the opening frame and the one after a change of count, a pause and a restart, so equal
  // pairs need every rebuild on the way to repeat, not only the first. Frames are stepped by hand
  // to keep their number independent of time.
  const auto run = [](std::optional<std::uint32_t> seed) {
    TForm1 form(nullptr, {seed});
    const drawing::Picture first = form.rys1->picture();
    form.Radion->item(1)->click();
    form.Timer1Timer();
    choose(form, kPauza);
    choose(form, kRestart);
    form.Timer1Timer();
    return std::pair{first, form.rys1->picture()};
  };
  // compared whole, not printed: a picture has 115,200 pixels
  const auto seeded = run(7);
  EXPECT_TRUE(run(7) == seeded);
  EXPECT_FALSE(run(8).first == seeded.first);
  EXPECT_FALSE(run(std::nullopt).first == seeded.first);
}

TEST(MainWindow, ClosingTheWindowEndsTheProgram) {
  TForm1 form;
  // the event loop the program runs in returns once the window is closed
  QTimer::singleShot(100, &form, &QWidget::close);
  // A guard against hanging: if closing does not end the loop within 5 seconds, it ends with code
  // 1 and the check fails.
  QTimer::singleShot(5000, &form, [] { QCoreApplication::exit(1); });
  EXPECT_EQ(QApplication::exec(), 0);
}

TEST(MainWindow, KoniecEndsTheProgramWithExitCodeZero) {
  // This style runs the test program anew for the child process instead of only forking, which
  // matters when threads may already exist.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The window lives in the child process. Returning from the block without exiting counts as a
  // failure, so the exit must come from Koniec1.
  EXPECT_EXIT(
      {
        TForm1 form;
        choose(form, kPauza);
        form.Koniec1->trigger();
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
