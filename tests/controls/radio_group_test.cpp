#include "controls/radio_group.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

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

}  // namespace
