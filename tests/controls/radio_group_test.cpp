#include "controls/radio_group.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

TEST(RadioGroup, ClickFiresOnlyWhenTheSelectionChanges) {
  controls::RadioGroup group("Liczba cząstek", {"N", "2N"}, 0);
  group.resize(84, 73);
  group.show();
  QSignalSpy clicks(&group, &controls::RadioGroup::OnClick);

  QTest::mouseClick(group.item(0), Qt::LeftButton);
  EXPECT_EQ(clicks.count(), 0);
  EXPECT_EQ(group.ItemIndex(), 0);

  QTest::mouseClick(group.item(1), Qt::LeftButton);
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_EQ(group.ItemIndex(), 1);

  QTest::mouseClick(group.item(1), Qt::LeftButton);
  EXPECT_EQ(clicks.count(), 1);
}

TEST(RadioGroup, StartsWithTheGivenItem) {
  controls::RadioGroup group("Liczba cząstek", {"N", "2N"}, 1);
  EXPECT_EQ(group.ItemIndex(), 1);
  EXPECT_EQ(group.title(), QString("Liczba cząstek"));
  EXPECT_EQ(group.item(1)->text(), QString("2N"));
}

// The group between two text boxes; Tab and Shift+Tab come into it from either side.
struct TabCase {
  const char* name;
  int selected;          // the item selected before the keyboard comes in
  bool backwards;        // Shift+Tab from the box after the group, else Tab from the one before
  Qt::Key arrow_inside;  // an arrow key pressed inside the group, or Key_unknown
  int lands_on;          // the item that has the focus at the end
};

void PrintTo(const TabCase& c, std::ostream* out) { *out << c.name; }

class RadioGroupTab : public testing::TestWithParam<TabCase> {};

TEST_P(RadioGroupTab, TheKeyboardEntersOnTheSelectedItemAndLeavesInOneStep) {
  const TabCase& c = GetParam();
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* before = new QLineEdit(&window);
  auto* group = new controls::RadioGroup("Liczba cząstek", {"N", "2N"}, c.selected, &window);
  auto* after = new QLineEdit(&window);
  layout->addWidget(before);
  layout->addWidget(group);
  layout->addWidget(after);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QLineEdit* start = c.backwards ? after : before;
  const Qt::KeyboardModifiers shift = c.backwards ? Qt::ShiftModifier : Qt::NoModifier;
  start->setFocus();
  QTest::keyClick(start, Qt::Key_Tab, shift);
  if (c.arrow_inside != Qt::Key_unknown) {
    QTest::keyClick(QApplication::focusWidget(), c.arrow_inside);
  }
  EXPECT_TRUE(group->item(c.lands_on)->hasFocus());
  EXPECT_EQ(group->ItemIndex(), c.lands_on);
  // one more step leaves the group, on the side it was crossed to
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, shift);
  EXPECT_TRUE((c.backwards ? before : after)->hasFocus());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RadioGroupTab,
    testing::Values(TabCase{"TabOntoTheFirst", 0, false, Qt::Key_unknown, 0},
                    TabCase{"TabOntoTheSecond", 1, false, Qt::Key_unknown, 1},
                    TabCase{"ShiftTabOntoTheFirst", 0, true, Qt::Key_unknown, 0},
                    TabCase{"ShiftTabOntoTheSecond", 1, true, Qt::Key_unknown, 1},
                    TabCase{"DownThenTabOut", 0, false, Qt::Key_Down, 1},
                    TabCase{"UpThenShiftTabOut", 1, true, Qt::Key_Up, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
