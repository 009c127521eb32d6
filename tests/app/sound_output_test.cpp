// The gas heard where there is nothing to play it on: no sound server. The program says so over
// the window, turns Dźwięk off, and the experiment goes on as before; the plot heard before any
// run says there is none yet. (With a sound server, sound_test.sh records what it plays.)
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTest>

#include "app/unit1.h"

namespace {

// the message over the window, once shown
QMessageBox* message(const TForm1& form) {
  for (QMessageBox* box : form.findChildren<QMessageBox*>()) {
    if (box->isVisible()) return box;
  }
  return nullptr;
}

class NoSoundServer : public testing::Test {
 protected:
  // a server that is not there, before the program first looks for a device
  void SetUp() override { qputenv("PULSE_SERVER", "unix:/nonexistent/native"); }
};

TEST_F(NoSoundServer, DzwiekSaysSoTurnsOffAndTheRunGoesOn) {
  TForm1 form(nullptr, {.seed = 3, .sound = true});
  // asked for on the command line: said at once
  QMessageBox* said = message(form);
  ASSERT_NE(said, nullptr);
  EXPECT_EQ(said->text(),
            "Nie można odtworzyć dźwięku: nie ma urządzenia dźwiękowego albo nie działa. Dźwięk "
            "jest wyłączony, a doświadczenie trwa dalej.");
  EXPECT_FALSE(form.Dzwiek1->isChecked());
  EXPECT_FALSE(form.session().Checked(run::Command::kDzwiek));
  said->close();
  QCoreApplication::processEvents();

  form.Start1->trigger();
  form.Dzwiek1->trigger();
  ASSERT_NE(message(form), nullptr);
  EXPECT_FALSE(form.Dzwiek1->isChecked());
  EXPECT_FALSE(form.soundOutput()->playing());
  for (int tick = 0; tick < 40; ++tick) form.Timer1Timer();
  EXPECT_EQ(form.session().recording().runs().back().last_tick(), 40);
}

TEST_F(NoSoundServer, ThePlotHeardBeforeAnyRunSaysThereIsNone) {
  TForm1 form(nullptr, {.seed = 3});
  EXPECT_EQ(message(form), nullptr);
  form.Odsluchajwykres1->trigger();
  ASSERT_NE(message(form), nullptr);
  EXPECT_EQ(message(form)->text(),
            "Nie ma jeszcze przebiegu do odsłuchania: wykres pojawi się po wybraniu Start.");
}

}  // namespace
