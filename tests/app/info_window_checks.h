#pragma once

// Shared probes for the modal information windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <memory>
#include <ostream>

// readable failure messages
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }
inline void PrintTo(const QColor& colour, std::ostream* out) {
  *out << colour.name().toStdString();
}

/// What happened while a window ran modally and Enter was pressed right after opening.
struct EnterRun {
  int result = -1;  // exec()'s result
  QWidget* focusAtOpening = nullptr;
  bool wasModalWhileOpen = false;  // the window blocked others while it ran
};

/// Runs `window.exec()` and presses Enter once it is open: in `inside` if given, otherwise on
/// whatever has the focus. A window still open half a second later is ended with -1.
inline EnterRun execPressingEnter(QDialog& window, int delayMs = 0, QWidget* inside = nullptr) {
  EnterRun run;
  QTimer::singleShot(delayMs, &window, [&] {
    run.focusAtOpening = window.focusWidget();
    if (inside) inside->setFocus();
    run.wasModalWhileOpen = QApplication::activeModalWidget() == &window;
    if (QWidget* target = inside ? inside : run.focusAtOpening) {
      QTest::keyClick(target, Qt::Key_Return);
    }
  });
  QTimer safety;
  safety.setSingleShot(true);
  QObject::connect(&safety, &QTimer::timeout, &window, [&] { window.done(-1); });
  safety.start(delayMs + 500);
  run.result = window.exec();
  return run;
}

/// Types, deletes, cuts and pastes into `box` and returns its text afterwards.
template <typename Box>
QString textAfterEditingAttempts(Box* box) {
  box->setFocus();
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(box, "xyz");
  QTest::keyClick(box, Qt::Key_Delete);
  QTest::keyClick(box, Qt::Key_Backspace);
  QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  return box->toPlainText();
}

/// Behaviour both information windows share, instantiated once per window class;
/// each test file provides `textBoxOf(window)`, the window's read-only text.
template <typename Window>
class InfoWindow : public testing::Test {};
TYPED_TEST_SUITE_P(InfoWindow);

TYPED_TEST_P(InfoWindow, EnterRightAfterOpeningPressesOk) {
  QWidget owner;
  TypeParam window(&owner);
  const EnterRun run = execPressingEnter(window);
  EXPECT_EQ(run.focusAtOpening, window.OKButton);
  EXPECT_TRUE(run.wasModalWhileOpen);
  EXPECT_EQ(run.result, QDialog::Accepted);
  EXPECT_FALSE(window.isVisible());
}

TYPED_TEST_P(InfoWindow, EnterInsideTheTextKeepsTheWindowOpen) {
  TypeParam window(nullptr);
  EXPECT_EQ(execPressingEnter(window, 0, textBoxOf(window)).result, -1);
}

TYPED_TEST_P(InfoWindow, TextCannotBeEdited) {
  TypeParam window(nullptr);
  window.show();
  const QString before = textBoxOf(window)->toPlainText();
  ASSERT_FALSE(before.isEmpty());
  EXPECT_EQ(textAfterEditingAttempts(textBoxOf(window)), before);
}

TYPED_TEST_P(InfoWindow, IsASeparateWindowFreedWithItsOwner) {
  auto owner = std::make_unique<QWidget>();
  QPointer<TypeParam> window = new TypeParam(owner.get());
  EXPECT_EQ(window->parentWidget(), owner.get());
  EXPECT_TRUE(window->isWindow());
  EXPECT_TRUE(window->isModal());
  owner.reset();
  EXPECT_TRUE(window.isNull());
}

TYPED_TEST_P(InfoWindow, OwnersTimerKeepsTickingWhileOpen) {
  QWidget owner;
  QTimer clock(&owner);
  int ticks = 0;
  QObject::connect(&clock, &QTimer::timeout, [&] { ++ticks; });
  clock.start(5);
  TypeParam window(&owner);
  execPressingEnter(window, 600);  // long enough for a loaded machine
  EXPECT_GE(ticks, 10);
}

TYPED_TEST_P(InfoWindow, ShowsTheWholeBanner) {
  TypeParam window(nullptr);
  const QPixmap banner = window.Image1->pixmap();
  EXPECT_EQ(banner.size(), QSize(54, 285));
  EXPECT_EQ(window.Image1->size(), banner.size());
}

REGISTER_TYPED_TEST_SUITE_P(InfoWindow, EnterRightAfterOpeningPressesOk,
                            EnterInsideTheTextKeepsTheWindowOpen, TextCannotBeEdited,
                            IsASeparateWindowFreedWithItsOwner, OwnersTimerKeepsTickingWhileOpen,
                            ShowsTheWholeBanner);
