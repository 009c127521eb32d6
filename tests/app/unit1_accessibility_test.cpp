// The main window as a screen reader meets it: names, roles, values, descriptions and the
// events that keep them current.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>
#include <cmath>
#include <functional>

#include "accessibility_events.h"
#include "app/unit1.h"
#include "app/unit2.h"
#include "app/unit3.h"

namespace {

// Qt keeps and owns the returned interface, so callers must not delete it. It is null when the
// object has none.
QAccessibleInterface* accessible(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

// The widget is given as a function because the table is built when the tests are registered,
// before any window exists; each test applies it to its own form.
struct Control {
  const char* name;
  std::function<QWidget*(const TForm1&)> widget;
  QAccessible::Role role;
  QString spoken;  // the accessible name
};

void PrintTo(const Control& c, std::ostream* out) { *out << c.name; }

class Named : public testing::TestWithParam<Control> {};

TEST_P(Named, EveryControlThatCarriesInformationHasAPolishName) {
  TForm1 form;
  QAccessibleInterface* face = accessible(GetParam().widget(form));
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->role(), GetParam().role);
  EXPECT_EQ(face->text(QAccessible::Name), GetParam().spoken);
  // The reverse of what the grey strips must report: a control flagged invisible may be passed
  // over by a screen reader.
  EXPECT_FALSE(face->state().invisible);
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, Named,
    testing::Values(Control{"Vessel", [](const TForm1& f) { return f.rys1; }, QAccessible::Graphic,
                            "Naczynie z gazami"},
                    Control{"Histogram", [](const TForm1& f) { return f.rys2; },
                            QAccessible::Graphic, "Rozkład prędkości"},
                    Control{"RedGauge", [](const TForm1& f) { return f.Gauge1; },
                            QAccessible::ProgressBar,
                            "Udział czerwonego gazu w lewej połowie naczynia"},
                    Control{"YellowGauge", [](const TForm1& f) { return f.Gauge2; },
                            QAccessible::ProgressBar,
                            "Udział żółtego gazu w lewej połowie naczynia"},
                    Control{"Temperature", [](const TForm1& f) { return f.suwakt; },
                            QAccessible::ScrollBar, "Temperatura"},
                    Control{"Clock", [](const TForm1& f) { return f.StaticText_czas; },
                            QAccessible::StaticText, "Czas"},
                    Control{"ParticleCount", [](const TForm1& f) { return f.Radion; },
                            QAccessible::Grouping, "Liczba cząstek"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Accessibility, CaptionsAreLinkedToWhatTheyName) {
  TForm1 form;
  // The casts give the two pointers the one type an initializer list needs.
  for (QWidget* named : {static_cast<QWidget*>(form.rys2), static_cast<QWidget*>(form.suwakt)}) {
    bool labelled = false;
    for (const auto& [other, relation] : accessible(named)->relations(QAccessible::Label)) {
      // The results are or-ed together because a control may have several related objects; it is
      // enough that the right caption is among them.
      labelled |= other->object() == (named == form.rys2 ? form.StaticText1 : form.StaticText2);
    }
    EXPECT_TRUE(labelled) << named->objectName().toStdString();
  }
}

TEST(Accessibility, TheGreyStripsAreDecoration) {
  TForm1 form;
  EXPECT_TRUE(accessible(form.tlo1)->state().invisible);
  EXPECT_TRUE(accessible(form.tlo2)->state().invisible);
}

TEST(Accessibility, InformationWindowsNameTheirTextsAndTheLink) {
  Tform3 description(nullptr);
  EXPECT_EQ(accessible(description.RichEdit1)->text(QAccessible::Name), "Opis zjawiska i poleceń");
  QAccessibleInterface* link = accessible(description.Label2);
  EXPECT_EQ(link->role(), QAccessible::Link);
  EXPECT_EQ(link->text(QAccessible::Name), "https://pl.wikipedia.org/wiki/Dyfuzja");
  Tform2 about(nullptr);
  EXPECT_EQ(accessible(about.Memo1)->text(QAccessible::Name), "Warunki używania");
}

TEST(Accessibility, ScrollBarSpansTminToTmax) {
  TForm1 form;
  QAccessibleValueInterface* value = accessible(form.suwakt)->valueInterface();
  // The value interface is null for a control that offers no value, so the test stops here before
  // using it.
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->minimumValue().toInt(), 2);
  EXPECT_EQ(value->maximumValue().toInt(), 8);
  EXPECT_EQ(value->currentValue().toInt(), 4);
  EXPECT_EQ(accessible(form.suwakt)->text(QAccessible::Description),
            "Od Tmin równej 2 do Tmax równej 8");
}

TEST(Accessibility, GaugesAreValuesFrom0To100AsShown) {
  TForm1 form;
  for (controls::Gauge* gauge : {form.Gauge1, form.Gauge2}) {
    QAccessibleValueInterface* value = accessible(gauge)->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->minimumValue().toInt(), 0);
    EXPECT_EQ(value->maximumValue().toInt(), 100);
    // The number told has to be the one the gauge itself holds, not a separate calculation.
    EXPECT_EQ(value->currentValue().toInt(), gauge->progress());
  }
  // At the start the left half holds 38 red and 0 yellow particles, so the red share is 100 * 38 /
  // 38 = 100. The text form adds the percent sign that the numeric value lacks.
  EXPECT_EQ(accessible(form.Gauge1)->text(QAccessible::Value), "100%");
}

TEST(Accessibility, PicturesAreDescribedFromTheFirstFrame) {
  TForm1 form;
  // No run has started and no listener is installed, so this text must already be set when the
  // window is built. The counts add up to 38 + 38 = 76 particles, half of the 152 that the second
  // choice gives.
  EXPECT_EQ(accessible(form.rys1)->text(QAccessible::Description),
            "Przegroda stoi. W lewej połowie czerwone: 38, żółte: 0. "
            "W prawej połowie czerwone: 0, żółte: 38.");
  // Only the fixed phrases and the position of the peak are compared; the other numbers in the
  // sentence are left unchecked.
  const QString speeds = accessible(form.rys2)->text(QAccessible::Description);
  EXPECT_TRUE(speeds.startsWith("Najwięcej cząstek, ")) << speeds.toStdString();
  EXPECT_TRUE(speeds.contains("krzywa ma szczyt przy prędkości około 62.")) << speeds.toStdString();
  EXPECT_TRUE(speeds.contains("Średnia prędkość: ")) << speeds.toStdString();
}

// Runs the window for `ms` milliseconds.
void run(int ms) { QTest::qWait(ms); }

// The events by which the window tells of the experiment (the window system's own, such as a
// window becoming active, aside).
qsizetype tellings(const AccessibilityEvents& events) {
  qsizetype count = 0;
  for (const RecordedEvent& event : events.all()) {
    // The bool adds 0 or 1, so each event of one of these three types counts once.
    count += event.type == QAccessible::ValueChanged ||
             event.type == QAccessible::DescriptionChanged ||
             event.type == QAccessible::TextUpdated;
  }
  return count;
}

TEST(AccessibilityEvents, ARunTellsTheMixingAndTheClockAtTheirOwnPace) {
  TForm1 form;
  // Made after the form, so nothing told while the window is being built is recorded, and before
  // Start, so the run is heard from its first tick.
  AccessibilityEvents events;
  form.Start1->trigger();
  run(2300);
  // the gauges change with the gas, never more than once a tick
  const auto red = events.of(form.Gauge1, QAccessible::ValueChanged);
  const auto yellow = events.of(form.Gauge2, QAccessible::ValueChanged);
  EXPECT_GT(red.size(), 0);
  EXPECT_EQ(red.size(), yellow.size());
  // With a tick of 33 ms, 2300 ms hold 69 whole ticks; the 1 allows for one more at the edge, so
  // at most 70 changes.
  EXPECT_LE(red.size(), 2300 / 33 + 1);
  // EXPECT_GT above does not stop the test, and last() must not be called on an empty list.
  ASSERT_FALSE(red.isEmpty());
  EXPECT_EQ(red.last().value.toInt(), form.Gauge1->progress());
  // The two shares always make 100: with red at 63 the yellow gauge must have told 37.
  EXPECT_EQ(yellow.last().value.toInt(), 100 - form.Gauge1->progress());
  // the pictures' descriptions: at most once a second each
  const auto vessel = events.of(form.rys1, QAccessible::DescriptionChanged);
  EXPECT_GE(vessel.size(), 1);
  // At one a second, 2300 ms leave room for a description near 0, 1 and 2 seconds, so three at
  // most.
  EXPECT_LE(vessel.size(), 3);
  EXPECT_LE(events.of(form.rys2, QAccessible::DescriptionChanged).size(), 3);
  EXPECT_TRUE(
      accessible(form.rys1)->text(QAccessible::Description).startsWith("Przegroda usunięta."));
  // the clock's seconds as text changes
  const auto clock = events.of(form.StaticText_czas, QAccessible::TextUpdated);
  // The run passes the first and second full seconds and stops 700 ms short of the third, so
  // exactly two texts are due. ASSERT guards the indexing below.
  ASSERT_EQ(clock.size(), 2);
  EXPECT_EQ(clock[0].text, "t=1");
  EXPECT_EQ(clock[1].text, "t=2");
}

TEST(AccessibilityEvents, PauzaAndRestartAreDescribedAsTheyShow) {
  TForm1 form;
  // Nothing reads this recorder, yet it must stay: without a listener the descriptions are not
  // computed, and the text matched below would still be the one from before the run.
  AccessibilityEvents events;
  form.Start1->trigger();
  // Long enough that the last once-a-second description may be some 900 ms old, so a Pauza that
  // failed to refresh it would probably leave counts that disagree with the gauge.
  run(1900);
  form.Pauza1->trigger();
  // the frozen picture is described at once: its counts give the share its gauge shows
  const QRegularExpressionMatch left =
      QRegularExpression("W lewej połowie czerwone: (\\d+), żółte: (\\d+)\\.")
          .match(form.rys1->accessibleDescription());
  // Without a match both captures would read as 0 and the share below would be 0 / 0.
  ASSERT_TRUE(left.hasMatch()) << form.rys1->accessibleDescription().toStdString();
  const double red = left.captured(1).toInt(), yellow = left.captured(2).toInt();
  // The counts are doubles so that the division keeps its fraction before rounding: 30 red and 8
  // yellow give 78.95, hence 79, where integer division would give 78.
  EXPECT_EQ(std::nearbyint(100 * red / (red + yellow)), form.Gauge1->progress());
  // the partition back, with the first frame that shows it
  form.Restart1->trigger();
  // Several ticks but well under a second, so the new description has to come with the frame and
  // not wait for the once-a-second pace.
  run(200);
  EXPECT_TRUE(form.rys1->accessibleDescription().startsWith("Przegroda stoi."))
      << form.rys1->accessibleDescription().toStdString();
}

TEST(AccessibilityEvents, NothingIsToldWhilePaused) {
  TForm1 form;
  form.Start1->trigger();
  form.Pauza1->trigger();
  // Made only after Pauza, because pausing itself tells the final description at once. The wait
  // below is longer than a second, so a description still coming at its usual pace would be
  // caught.
  AccessibilityEvents events;
  run(1300);
  EXPECT_EQ(tellings(events), 0);
}

TEST(AccessibilityEvents, NothingIsToldOrDescribedWithoutAListener) {
  TForm1 form;
  // The false makes a recorder that does not count as a listener. The run again lasts over a
  // second, so both the gauges and the descriptions would have had time to tell something.
  AccessibilityEvents unheard(false);
  form.Start1->trigger();
  run(1300);
  EXPECT_EQ(tellings(unheard), 0);
  // the descriptions are not even computed: they still tell of the partition
  EXPECT_TRUE(form.rys1->accessibleDescription().startsWith("Przegroda stoi."));
}

}  // namespace
