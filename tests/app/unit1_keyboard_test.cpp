// The main window driven with the keyboard alone.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>

#include "app/unit1.h"
#include "app/unit3.h"
#include "page_opener.h"

namespace {

// The main window, shown and active, driven by keys sent where the focus is.
class Keyboard : public testing::Test {
 protected:
  void SetUp() override {
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }
  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }
  // F10, then Right `steps` times, then Enter
  void choose(int steps) {
    press(Qt::Key_F10);
    for (int step = 0; step < steps; ++step) press(Qt::Key_Right);
    press(Qt::Key_Return);
  }

  TForm1 form;
};

TEST_F(Keyboard, F10ReachesEveryRunCommand) {
  ASSERT_TRUE(form.suwakt->hasFocus());
  choose(0);  // Start
  EXPECT_TRUE(simulation.partition_removed);
  EXPECT_FALSE(form.Start1->isEnabled());
  EXPECT_TRUE(form.suwakt->hasFocus() || !form.suwakt->isEnabled());
  choose(0);  // Pauza: Start is disabled, so the keyboard lands on the first enabled command
  EXPECT_FALSE(form.Timer1->isEnabled());
  EXPECT_TRUE(form.Kontynuacja1->isEnabled());
  choose(0);  // Kontynuacja
  EXPECT_TRUE(form.Timer1->isEnabled());
  choose(1);  // from Pauza past the disabled Kontynuacja to Restart
  EXPECT_TRUE(form.Start1->isEnabled());
  EXPECT_FALSE(simulation.partition_removed);
  EXPECT_EQ(form.StaticText_czas->text(), QString("t=0"));
}

TEST_F(Keyboard, EscapeLeavesTheMenuBarWithoutRunningAnything) {
  press(Qt::Key_F10);
  EXPECT_EQ(form.MainMenu1->activeAction(), form.Start1);
  press(Qt::Key_Right);
  EXPECT_EQ(form.MainMenu1->activeAction(), form.Pauza1);
  press(Qt::Key_Escape);
  EXPECT_TRUE(form.suwakt->hasFocus());
  EXPECT_TRUE(form.Start1->isEnabled());
  EXPECT_TRUE(form.Timer1->isEnabled());
}

TEST_F(Keyboard, TabMovesBetweenTheTwoControlsThatTakeTheFocus) {
  ASSERT_TRUE(form.suwakt->hasFocus());
  press(Qt::Key_Tab);
  EXPECT_TRUE(form.Radion->item(0)->hasFocus());
  press(Qt::Key_Down);
  EXPECT_EQ(simulation.n_particles, 152);
  press(Qt::Key_Tab);
  EXPECT_TRUE(form.suwakt->hasFocus());
  press(Qt::Key_End);
  EXPECT_EQ(simulation.temperature, 8.0);
}

TEST_F(Keyboard, F1OpensTheDescriptionWhoseLinkTabAndEnterFollow) {
  PageOpener browser;
  bool opened = false;
  QList<QWidget*> order, expected;
  QTimer::singleShot(100, &form, [&] {
    // the window lives only while it is shown: look at it from inside
    auto* description = qobject_cast<Tform3*>(QApplication::activeModalWidget());
    if (!description) return;
    opened = true;
    expected = {description->OKButton, description->RichEdit1, description->Label2,
                description->OKButton, description->RichEdit1, description->Label2};
    for (int step = 0; step < 5; ++step) {
      order.append(QApplication::focusWidget());
      press(Qt::Key_Tab);
    }
    order.append(QApplication::focusWidget());
    press(Qt::Key_Return);  // on the link: opens the page, and the window stays
    press(Qt::Key_Space);
    if (description->isVisible()) description->reject();
  });
  press(Qt::Key_F1);
  ASSERT_TRUE(opened);
  EXPECT_EQ(order, expected);
  EXPECT_EQ(browser.opened, QList<QUrl>(2, QUrl("https://pl.wikipedia.org/wiki/Dyfuzja")));
}

// the desktop's bridge answers a command's key binding with its accelerator text
TEST_F(Keyboard, CommandsTellTheirKeysToAssistiveTechnology) {
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(form.MainMenu1);
  QAccessibleInterface* koniec = bar->child(form.MainMenu1->actions().indexOf(form.Koniec1));
  ASSERT_NE(koniec, nullptr);
  EXPECT_EQ(koniec->text(QAccessible::Name), "Koniec");
  EXPECT_EQ(koniec->text(QAccessible::Accelerator), "Ctrl+Q");
  QAccessibleInterface* help = QAccessible::queryAccessibleInterface(form.Pomoc1);
  QAccessibleInterface* opis = help->child(form.Pomoc1->actions().indexOf(form.Opisprogramu1));
  ASSERT_NE(opis, nullptr);
  EXPECT_EQ(opis->text(QAccessible::Accelerator), "F1");
}

TEST(KeyboardQuit, CtrlQEndsTheProgramWithExitCodeZero) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        TForm1 form;
        form.activateWindow();
        if (!QTest::qWaitForWindowActive(&form)) std::exit(4);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
        std::exit(3);  // reached only if Ctrl+Q did nothing
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
