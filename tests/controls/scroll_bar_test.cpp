/*
 * Checks how a scroll bar over the range 2..8 answers keys, focus, dragging and clicks on its
 * track. The parameterized tests build a fresh bar for each case, send one key or click, and
 * compare both the position reached and the number of OnChange signals. Only the focus test shows
 * a window, because it compares the bar's picture without and with the focus.
 */
#include "controls/scroll_bar.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

namespace {

struct KeyCase {
  const char* name;
  Qt::Key key;
  // The position before the key and the one expected after it, both within 2..8.
  int from, to;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class ScrollBarKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(ScrollBarKeys, MoveThePosition) {
  const KeyCase& c = GetParam();
  controls::ScrollBar bar(2, 8, c.from);
  QSignalSpy changes(&bar, &controls::ScrollBar::OnChange);
  QTest::keyClick(&bar, c.key);
  EXPECT_EQ(bar.Position(), c.to);
  // A key that moves nothing must stay silent: End at 8 expects 0 signals, while Left from 4 to 3
  // expects 1.
  EXPECT_EQ(changes.count(), c.from == c.to ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, ScrollBarKeys,
                         testing::Values(KeyCase{"LeftLowers", Qt::Key_Left, 4, 3},
                                         KeyCase{"RightRaises", Qt::Key_Right, 4, 5},
                                         KeyCase{"UpLowers", Qt::Key_Up, 4, 3},
                                         KeyCase{"DownRaises", Qt::Key_Down, 4, 5},
                                         KeyCase{"PageUpLowersByOne", Qt::Key_PageUp, 4, 3},
                                         KeyCase{"PageDownRaisesByOne", Qt::Key_PageDown, 4, 5},
                                         KeyCase{"HomeGoesToTheMinimum", Qt::Key_Home, 5, 2},
                                         KeyCase{"EndGoesToTheMaximum", Qt::Key_End, 5, 8},
                                         KeyCase{"LeftStopsAtTheMinimum", Qt::Key_Left, 2, 2},
                                         KeyCase{"EndAtTheMaximumFiresNothing", Qt::Key_End, 8, 8}),
                         [](const testing::TestParamInfo<KeyCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(ScrollBar, TakesTheKeyboardFocus) {
  controls::ScrollBar bar(2, 8, 4);
  // The policy is a set of bits, so each check masks a single one and allows others beside it.
  EXPECT_TRUE(bar.focusPolicy() & Qt::TabFocus);
  EXPECT_TRUE(bar.focusPolicy() & Qt::ClickFocus);
}

TEST(ScrollBar, ShowsTheFocusWithAFrame) {
  QWidget window;
  controls::ScrollBar bar(2, 8, 4, &window);
  bar.setGeometry(0, 0, 137, 17);
  QWidget elsewhere(&window);
  elsewhere.setFocusPolicy(Qt::StrongFocus);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  // The bar must be without the focus for the first picture, or the two pictures would not differ.
  elsewhere.setFocus();
  const QImage plain = bar.grab().toImage();
  bar.setFocus();
  ASSERT_TRUE(bar.hasFocus());
  const QImage focused = bar.grab().toImage();
  // the frame runs along the bar's length, over the track and the arrow buttons alike
  int changed = 0;
  for (int x = 0; x < plain.width(); ++x) {
    // These are the two top and two bottom rows of the 17 px height: 4 * 137 = 548 pixels are
    // compared, and more than 137 of them must change.
    for (int y : {0, 1, 15, 16}) changed += plain.pixel(x, y) != focused.pixel(x, y);
  }
  EXPECT_GT(changed, plain.width());
}

TEST(ScrollBar, DraggingFiresAtEveryNewPosition) {
  controls::ScrollBar bar(2, 8, 2);
  QSignalSpy changes(&bar, &controls::ScrollBar::OnChange);
  bar.setSliderDown(true);
  // The second 3 and the second 8 move nothing, so these eight steps from 2 give six changes: 3,
  // 4, 5, 6, 7 and 8.
  for (int position : {3, 3, 4, 5, 6, 7, 8, 8}) bar.setSliderPosition(position);
  bar.setSliderDown(false);
  EXPECT_EQ(changes.count(), 6);
  EXPECT_EQ(bar.Position(), 8);
}

struct ClickCase {
  const char* name;
  Qt::MouseButton button;
  int x;  // pixels from the left end of a 137 px bar whose thumb sits at 4 of 2..8
  int to;
};

void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class ScrollBarTrackClicks : public testing::TestWithParam<ClickCase> {};

TEST_P(ScrollBarTrackClicks, MoveByOne) {
  const ClickCase& c = GetParam();
  controls::ScrollBar bar(2, 8, 4);
  bar.resize(137, 17);
  QSignalSpy changes(&bar, &controls::ScrollBar::OnChange);
  // Row 8 is the middle of the 17 px height, so only x decides on which side of the thumb the
  // click falls.
  QTest::mouseClick(&bar, c.button, Qt::NoModifier, QPoint(c.x, 8));
  EXPECT_EQ(bar.Position(), c.to);
  // The signal count also rules out a bar that passes through other positions on its way to the
  // expected one.
  EXPECT_EQ(changes.count(), 1);
}

// styles let a middle click jump to the place clicked; here it acts as a left one
INSTANTIATE_TEST_SUITE_P(
    Track, ScrollBarTrackClicks,
    testing::Values(ClickCase{"LeftRightOfTheThumb", Qt::LeftButton, 125, 5},
                    ClickCase{"LeftLeftOfTheThumb", Qt::LeftButton, 20, 3},
                    ClickCase{"MiddleRightOfTheThumb", Qt::MiddleButton, 125, 5},
                    ClickCase{"MiddleLeftOfTheThumb", Qt::MiddleButton, 20, 3}),
    [](const testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

}  // namespace
