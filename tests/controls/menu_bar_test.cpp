#include "controls/menu_bar.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include "contrast.h"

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

class InStyle : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    previous_ = QApplication::style()->name();
    QApplication::setStyle(GetParam());
  }
  void TearDown() override { QApplication::setStyle(previous_); }

 private:
  QString previous_;
};

using MenuBarInStyle = InStyle;
// the program replaces a style that paints in colours of its own instead of the palette's, and
// Adwaita-Dark's highlight of a command is its letters alone
using MenuBarHighlight = InStyle;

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

TEST_P(MenuBarInStyle, PassingAMenuDoesNotOpenIt) {
  Window w;
  QMenu* help = w.bar->addMenu("Pomoc");
  help->addAction("Opis");
  w.first->setEnabled(false);
  w.press(Qt::Key_F10);  // past the disabled first command
  ASSERT_EQ(w.bar->activeAction(), w.second);
  w.press(Qt::Key_Left);  // past it again, round to the menu
  EXPECT_EQ(w.bar->activeAction(), help->menuAction());
  EXPECT_FALSE(help->isVisible());
  w.press(Qt::Key_Return);
  EXPECT_TRUE(help->isVisible());
  help->hide();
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

TEST_P(MenuBarHighlight, TheCommandUnderTheKeyboardIsHighlighted) {
  Window w;
  const QRect item = w.bar->actionGeometry(w.second);
  const QImage plain = w.bar->grab(item).toImage();
  w.press(Qt::Key_F10);
  w.press(Qt::Key_Right);
  const QImage selected = w.bar->grab(item).toImage();
  // seen as a focus is: a change of 3:1 along at least a quarter of the command's outline
  EXPECT_GE(pixelsChangedBy(plain, selected, 3.0), outlineLength(item.size()) / 4);
}

// After a command, the keyboard is seen: on the control that had it, or, when the command
// disabled that control, on the bar with a command highlighted, however the command was given.
TEST_P(MenuBarInStyle, AfterACommandTheKeyboardIsWhereItIsSeen) {
  Window w;
  QObject::connect(w.first, &QAction::triggered, w.box, [&] { w.box->setEnabled(false); });
  QObject::connect(w.fourth, &QAction::triggered, w.box, [&] { w.box->setEnabled(true); });
  w.press(Qt::Key_F10);
  w.press(Qt::Key_Return);  // the first command, from the keyboard
  QCoreApplication::processEvents();
  EXPECT_TRUE(w.bar->hasFocus());
  ASSERT_NE(w.bar->activeAction(), nullptr);
  EXPECT_TRUE(w.bar->activeAction()->isEnabled());
  // with nowhere else to go, the keyboard stays on the bar
  w.press(Qt::Key_Escape);
  QCoreApplication::processEvents();
  EXPECT_TRUE(w.bar->hasFocus());
  EXPECT_NE(w.bar->activeAction(), nullptr);
  w.press(Qt::Key_Left);  // round from the first command to the last
  ASSERT_EQ(w.bar->activeAction(), w.fourth);
  w.press(Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_TRUE(w.box->hasFocus());
  // a command that leaves the control alone leaves the keyboard on it
  w.second->trigger();
  QCoreApplication::processEvents();
  EXPECT_TRUE(w.box->hasFocus());
  EXPECT_EQ(w.bar->activeAction(), nullptr);
  // a mouse click or a shortcut runs a command without the bar
  w.first->trigger();
  QCoreApplication::processEvents();
  EXPECT_TRUE(w.bar->hasFocus());
  EXPECT_EQ(w.bar->activeAction(), w.first);
}

std::vector<const char*> installed_styles() {
  std::vector<const char*> styles{"Fusion", "Windows"};
  for (const char* style : {"Adwaita", "Adwaita-Dark"}) {
    if (QStyleFactory::keys().contains(style)) styles.push_back(style);
  }
  return styles;
}

std::string style_name(const testing::TestParamInfo<const char*>& info) {
  return QString(info.param).remove('-').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Styles, MenuBarInStyle, testing::ValuesIn(installed_styles()), style_name);
INSTANTIATE_TEST_SUITE_P(Styles, MenuBarHighlight, testing::Values("Fusion", "Windows"),
                         style_name);

}  // namespace
