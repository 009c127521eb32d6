/*
 * Asks Qt's accessibility layer for the interface of each custom control and checks the role,
 * texts, values and actions it reports. The fixture installs the controls' support before each
 * test, since the queries depend on it. Where a change must be announced, an AccessibilityEvents
 * recorder is set up before the change and its list is read afterwards.
 */
#include "controls/accessibility.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

#include "accessibility_events.h"
#include "controls/gauge.h"
#include "controls/image.h"
#include "controls/link_label.h"
#include "controls/static_text.h"

namespace {

class ControlsAccessibility : public testing::Test {
 protected:
  // Runs before every test in the same process, so installing more than once has to be harmless.
  void SetUp() override { controls::installAccessibility(); }
};

QAccessibleInterface* accessible(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

TEST_F(ControlsAccessibility, GaugeIsAProgressBarFrom0To100ShowingItsValue) {
  controls::Gauge gauge(Qt::red, Qt::yellow, 20);
  gauge.setAccessibleName("Udział");
  gauge.setProgress(37);
  QAccessibleInterface* face = accessible(&gauge);
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->role(), QAccessible::ProgressBar);
  EXPECT_EQ(face->text(QAccessible::Name), "Udział");
  EXPECT_EQ(face->text(QAccessible::Value), "37%");
  QAccessibleValueInterface* value = face->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->minimumValue().toInt(), 0);
  EXPECT_EQ(value->maximumValue().toInt(), 100);
  EXPECT_EQ(value->currentValue().toInt(), 37);
  // the gauge only shows: assistive technology cannot move it
  value->setCurrentValue(80);
  // The write through the interface is ignored, so the value set before it remains.
  EXPECT_EQ(gauge.progress(), 37);
}

TEST_F(ControlsAccessibility, GaugeTellsEachNewValueOnceAndOnlyToAListener) {
  controls::Gauge gauge(Qt::red, Qt::yellow, 20);
  {
    AccessibilityEvents events;
    gauge.setProgress(55);
    gauge.setProgress(55);
    gauge.setProgress(140);  // held at 100
    gauge.setProgress(100);
    const auto changes = events.of(&gauge, QAccessible::ValueChanged);
    // Four calls give two events: 55 is new, the second 55 is not, 140 is held at 100 and so is
    // new, and the last 100 equals the held value.
    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(changes[0].value.toInt(), 55);
    EXPECT_EQ(changes[1].value.toInt(), 100);
  }
  // This recorder is made with false and stands for no listener. The inner block has ended the
  // listening one, so the real change to 3 must leave no event.
  AccessibilityEvents unheard(false);
  gauge.setProgress(3);
  EXPECT_TRUE(unheard.all().isEmpty());
}

TEST_F(ControlsAccessibility, PictureIsAGraphicUnlessItIsDecoration) {
  QWidget window;
  const drawing::Picture pixels(10, 10);
  controls::Image picture(pixels, &window);
  picture.setAccessibleName("Naczynie");
  picture.setAccessibleDescription("Przegroda stoi.");
  QAccessibleInterface* face = accessible(&picture);
  EXPECT_EQ(face->role(), QAccessible::Graphic);
  EXPECT_EQ(face->text(QAccessible::Name), "Naczynie");
  EXPECT_EQ(face->text(QAccessible::Description), "Przegroda stoi.");
  controls::Image strip(pixels, &window);
  strip.setDecoration(true);
  // Widgets in a window not yet shown would count as invisible anyway, so showing it makes the
  // decoration flag the only difference between the two pictures.
  window.show();
  EXPECT_FALSE(face->state().invisible);
  EXPECT_TRUE(accessible(&strip)->state().invisible);
}

TEST_F(ControlsAccessibility, StaticTextReadsItsTextAndTellsEachNewCaption) {
  controls::StaticText clock("t=0");
  clock.setAccessibleName("Czas");
  QAccessibleInterface* face = accessible(&clock);
  EXPECT_EQ(face->role(), QAccessible::StaticText);
  EXPECT_EQ(face->text(QAccessible::Name), "Czas");
  QAccessibleTextInterface* text = face->textInterface();
  ASSERT_NE(text, nullptr);
  AccessibilityEvents events;
  clock.setCaption("t=12");
  // Repeats the caption on purpose: the same text must not be announced twice, hence the single
  // update below.
  clock.setCaption("t=12");
  EXPECT_EQ(text->characterCount(), 4);
  EXPECT_EQ(text->text(0, 4), "t=12");
  // The end offset is not included: offsets 2 and 3 of the four characters give 12.
  EXPECT_EQ(text->text(2, 4), "12");
  const auto updates = events.of(&clock, QAccessible::TextUpdated);
  ASSERT_EQ(updates.size(), 1);
  EXPECT_EQ(updates[0].text, "t=12");
  // its name stays: the text is what changes
  EXPECT_EQ(face->text(QAccessible::Name), "Czas");
}

TEST_F(ControlsAccessibility, LinkIsALinkWhosePressActionFollowsIt) {
  controls::LinkLabel link("https://example.org/");
  QSignalSpy clicks(&link, &controls::LinkLabel::Click);
  QAccessibleInterface* face = accessible(&link);
  EXPECT_EQ(face->role(), QAccessible::Link);
  EXPECT_EQ(face->text(QAccessible::Name), "https://example.org/");
  QAccessibleActionInterface* actions = face->actionInterface();
  ASSERT_NE(actions, nullptr);
  EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
  // The action has to end in the same Click signal as a press of the mouse, and exactly once.
  actions->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(clicks.size(), 1);
}

}  // namespace
