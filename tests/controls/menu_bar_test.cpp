#include "controls/menu_bar.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMainWindow>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

namespace {

// A window with four commands on its menu bar, the third disabled, and a text box with the focus.
struct Window {
  QMainWindow window;
  controls::MenuBar* bar = new controls::MenuBar(&window);
  QAction* first = bar->addAction("Pierwsza");
  QAction* second = bar->addAction("Druga");
  QAction* disabled = bar->addAction("Wyłączona");
  QAction* fourth = bar->addAction("Czwarta");
  QLineEdit* box = new QLineEdit(&window);

  Window() {
    window.setMenuBar(bar);
    window.setCentralWidget(box);
    disabled->setEnabled(false);
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    box->setFocus();
  }
  void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
};

class MenuBarInStyle : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    previous_ = QApplication::style()->name();
    QApplication::setStyle(GetParam());
  }
  void TearDown() override { QApplication::setStyle(previous_); }

 private:
  QString previous_;
};

TEST_P(MenuBarInStyle, F10EnterRunsTheFirstCommandAndGivesTheFocusBack) {
  Window w;
  QSignalSpy runs(w.first, &QAction::triggered);
  w.press(Qt::Key_F10);
  EXPECT_TRUE(w.bar->hasFocus());
  EXPECT_EQ(w.bar->activeAction(), w.first);
  w.press(Qt::Key_Return);
  EXPECT_EQ(runs.size(), 1);
  EXPECT_TRUE(w.box->hasFocus());
}

TEST_P(MenuBarInStyle, F10AndAltStartOnTheFirstEnabledCommand) {
  Window w;
  w.first->setEnabled(false);
  w.press(Qt::Key_F10);
  EXPECT_EQ(w.bar->activeAction(), w.second);
  w.press(Qt::Key_Escape);
  QTest::keyClick(w.box, Qt::Key_Alt, Qt::AltModifier);
  EXPECT_TRUE(w.bar->hasFocus());
  EXPECT_EQ(w.bar->activeAction(), w.second);
}

TEST_P(MenuBarInStyle, ArrowsMovePastDisabledCommandsAndEscapeLeaves) {
  Window w;
  QSignalSpy runs(w.fourth, &QAction::triggered);
  w.press(Qt::Key_F10);
  w.press(Qt::Key_Right);
  EXPECT_EQ(w.bar->activeAction(), w.second);
  w.press(Qt::Key_Right);
  EXPECT_EQ(w.bar->activeAction(), w.fourth);
  w.press(Qt::Key_Left);
  EXPECT_EQ(w.bar->activeAction(), w.second);
  w.press(Qt::Key_Escape);
  EXPECT_TRUE(w.box->hasFocus());
  EXPECT_EQ(w.bar->activeAction(), nullptr);
  EXPECT_EQ(runs.size(), 0);
  // F10 a second time takes the keyboard off the bar, as Escape does
  w.press(Qt::Key_F10);
  w.press(Qt::Key_F10);
  EXPECT_TRUE(w.box->hasFocus());
}

TEST_P(MenuBarInStyle, TheCommandUnderTheKeyboardIsHighlighted) {
  Window w;
  const QRect item = w.bar->actionGeometry(w.second);
  const QImage plain = w.bar->grab(item).toImage();
  w.press(Qt::Key_F10);
  w.press(Qt::Key_Right);
  const QImage selected = w.bar->grab(item).toImage();
  int changed = 0;
  for (int y = 0; y < plain.height(); ++y) {
    for (int x = 0; x < plain.width(); ++x) changed += plain.pixel(x, y) != selected.pixel(x, y);
  }
  // more than the letters: the item's face itself changes
  EXPECT_GT(changed, plain.width() * plain.height() / 3);
}

std::vector<const char*> installed_styles() {
  std::vector<const char*> styles{"Fusion", "Windows"};
  if (QStyleFactory::keys().contains("Adwaita-Dark")) styles.push_back("Adwaita-Dark");
  return styles;
}

INSTANTIATE_TEST_SUITE_P(Styles, MenuBarInStyle, testing::ValuesIn(installed_styles()),
                         [](const auto& info) {
                           return QString(info.param).remove('-').toStdString();
                         });

}  // namespace
