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
#include "contrast.h"
#include "page_opener.h"

namespace {

// The main window, shown and active, driven by keys sent where the focus is.
class Keyboard : public testing::Test {
 protected:
  void SetUp() override {
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }
  // as the program's event loop would, it finishes what the key set going before the next one
  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    QCoreApplication::processEvents();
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
  // the controls are disabled: the keyboard stays on the bar, on the first enabled command
  EXPECT_EQ(form.MainMenu1->activeAction(), form.Pauza1);
  press(Qt::Key_Return);  // Pauza
  EXPECT_FALSE(form.Timer1->isEnabled());
  EXPECT_EQ(form.MainMenu1->activeAction(), form.Kontynuacja1);
  press(Qt::Key_Return);  // Kontynuacja
  EXPECT_TRUE(form.Timer1->isEnabled());
  EXPECT_EQ(form.MainMenu1->activeAction(), form.Pauza1);
  press(Qt::Key_Right);  // past the disabled Kontynuacja, Krok and Krok wstecz to Restart
  press(Qt::Key_Return);
  EXPECT_TRUE(form.Start1->isEnabled());
  EXPECT_FALSE(simulation.partition_removed);
  EXPECT_EQ(form.StaticText_czas->text(), QString("t=0"));
}

// After a command the keyboard is seen: back on the control that had it, or on the bar with a
// command highlighted while that control is disabled; by keyboard, mouse or shortcut alike.
TEST_F(Keyboard, AfterStartAndRestartTheKeyboardIsSeen) {
  press(Qt::Key_Tab);
  QWidget* control = QApplication::focusWidget();
  ASSERT_EQ(control, form.Radion->item(0));
  const QRect pauza = form.MainMenu1->actionGeometry(form.Pauza1);
  const QImage plain = form.MainMenu1->grab(pauza).toImage();
  choose(0);  // Start
  ASSERT_FALSE(control->isEnabled());
  EXPECT_TRUE(form.MainMenu1->hasFocus());
  EXPECT_EQ(form.MainMenu1->activeAction(), form.Pauza1);
  const QImage highlighted = form.MainMenu1->grab(pauza).toImage();
  EXPECT_GE(pixelsChangedBy(plain, highlighted, 3.0), outlineLength(pauza.size()) / 4);
  // Escape and F10 have nowhere to take the keyboard
  press(Qt::Key_Escape);
  EXPECT_TRUE(form.MainMenu1->hasFocus());
  EXPECT_EQ(form.MainMenu1->activeAction(), form.Pauza1);
  press(Qt::Key_F10);
  EXPECT_TRUE(form.MainMenu1->hasFocus());
  EXPECT_EQ(form.MainMenu1->activeAction(), form.Pauza1);
  press(Qt::Key_Right);  // Kontynuacja, then Restart
  press(Qt::Key_Right);
  ASSERT_EQ(form.MainMenu1->activeAction(), form.Restart1);
  press(Qt::Key_Return);
  EXPECT_TRUE(control->hasFocus());
  // the same commands by mouse: Start leaves the keyboard on the bar
  form.Start1->trigger();
  QCoreApplication::processEvents();
  EXPECT_TRUE(form.MainMenu1->hasFocus());
  EXPECT_EQ(form.MainMenu1->activeAction(), form.Pauza1);
}

// an information window opened meanwhile does not lose the keyboard when it closes
TEST_F(Keyboard, TheKeyboardIsSeenAgainAfterAnInformationWindow) {
  choose(0);  // Start
  bool opened = false;
  QTimer::singleShot(100, &form, [&] {
    auto* description = qobject_cast<Tform3*>(QApplication::activeModalWidget());
    if (!description) return;
    opened = true;
    description->reject();
  });
  press(Qt::Key_F1);
  ASSERT_TRUE(opened);
  form.activateWindow();  // as the desktop does when the window on top of it closes
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  QCoreApplication::processEvents();
  EXPECT_TRUE(form.MainMenu1->hasFocus());
  ASSERT_NE(form.MainMenu1->activeAction(), nullptr);
  EXPECT_TRUE(form.MainMenu1->activeAction()->isEnabled());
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

// the particle count is one stop of Tab and Shift+Tab, on the number chosen
TEST_F(Keyboard, TabAndShiftTabEnterTheParticleCountOnItsChoice) {
  ASSERT_TRUE(form.suwakt->hasFocus());
  press(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_TRUE(form.Radion->item(0)->hasFocus());
  press(Qt::Key_Down);  // 2N
  press(Qt::Key_Tab);
  EXPECT_TRUE(form.suwakt->hasFocus());
  press(Qt::Key_Tab);
  EXPECT_TRUE(form.Radion->item(1)->hasFocus());
  press(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_TRUE(form.suwakt->hasFocus());
  press(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_TRUE(form.Radion->item(1)->hasFocus());
  EXPECT_EQ(simulation.n_particles, 152);
}

TEST_F(Keyboard, F1OpensTheDescriptionWhoseLinkTabAndEnterFollow) {
  PageOpener browser;
  bool opened = false;
  QList<QWidget*> order, expected;
  QTimer::singleShot(100, &form, [&] {
    // the window lives only while it is shown: look at it from inside
    auto* description = qobject_cast<Tform3*>(QApplication::activeModalWidget());
    // the keys go where the focus is once the window has it, which a busy machine delays
    if (!description || !QTest::qWaitFor([description] {
          return QApplication::focusWidget() &&
                 QApplication::focusWidget()->window() == description;
        })) {
      return;
    }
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
