/*
 * Sends simulated keys and mouse buttons to a link label and counts its Click signals with a
 * QSignalSpy, which is connected before the input is sent. The mouse test keeps one spy
 * throughout, so its count is a running total. The focus test needs an active window, since a
 * widget holds the keyboard focus only there, and compares pictures taken before and after Tab.
 */
#include "controls/link_label.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

namespace {

struct KeyCase {
  const char* name;
  Qt::Key key;
  int clicks;
};

class LinkKey : public testing::TestWithParam<KeyCase> {};

TEST_P(LinkKey, EnterAndSpaceFollowTheLink) {
  controls::LinkLabel link("https://example.org/");
  QSignalSpy clicks(&link, &controls::LinkLabel::Click);
  QTest::keyClick(&link, GetParam().key);
  EXPECT_EQ(clicks.size(), GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(Keys, LinkKey,
                         testing::Values(KeyCase{"Return", Qt::Key_Return, 1},
                                         KeyCase{"Enter", Qt::Key_Enter, 1},
                                         KeyCase{"Space", Qt::Key_Space, 1},
                                         KeyCase{"Letter", Qt::Key_A, 0},
                                         KeyCase{"Tab", Qt::Key_Tab, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LinkLabel, FollowsAClickOnlyWhenReleasedOverIt) {
  controls::LinkLabel link("https://example.org/");
  link.resize(120, 16);
  QSignalSpy clicks(&link, &controls::LinkLabel::Click);
  QTest::mouseClick(&link, Qt::LeftButton);
  EXPECT_EQ(clicks.size(), 1);
  // pressed on the label, released beside it: taken back
  QTest::mousePress(&link, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(&link, Qt::LeftButton, {}, QPoint(200, 5));
  // Still the 1 from the first click: x = 200 lies beyond the 120 px width, so this release adds
  // nothing.
  EXPECT_EQ(clicks.size(), 1);
  // released over it without a press there first
  QTest::mouseRelease(&link, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(clicks.size(), 1);
  QTest::mouseClick(&link, Qt::RightButton);
  EXPECT_EQ(clicks.size(), 1);
}

TEST(LinkLabel, TakesTheFocusByTabOnlyAndShowsIt) {
  QWidget window;
  QWidget first(&window);
  first.setFocusPolicy(Qt::StrongFocus);
  controls::LinkLabel link("https://example.org/", &window);
  // No layout sizes the link here, so it takes its own size before it is grabbed.
  link.adjustSize();
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  // Tab follows the order of creation by default, so it goes from this widget to the link.
  first.setFocus();
  EXPECT_EQ(link.focusPolicy(), Qt::TabFocus);
  const QImage plain = link.grab().toImage();
  QTest::keyClick(&first, Qt::Key_Tab);
  ASSERT_TRUE(link.hasFocus());
  const QImage focused = link.grab().toImage();
  // the frame runs round the edge, where the text never reaches
  int changed = 0;
  // Each comparison adds 0 or 1, which makes the sum the number of changed pixels in the top row.
  for (int x = 0; x < plain.width(); ++x) changed += plain.pixel(x, 0) != focused.pixel(x, 0);
  EXPECT_GT(changed, plain.width() / 2);
}

}  // namespace
