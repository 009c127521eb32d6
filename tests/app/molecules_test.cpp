// Seeing the molecules on the desktop: Krok by its key, the view's commands as checkable menu
// items a screen reader hears the state of, and a molecule traced by a click on the vessel or by
// its key, its numbers in the measurement window.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QActionGroup>
#include <QApplication>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <utility>

#include "accessibility_events.h"
#include "app/unit1.h"

namespace {

void tick(TForm1& form, int ticks) {
  for (int i = 0; i < ticks; ++i) form.Timer1Timer();
}

int recordedTicks(const TForm1& form) {
  return static_cast<int>(form.session().recording().runs().back().ticks.size());
}

// the value the measurement window shows beside `name`
QString traceValue(MeasurementWindow* window, const QString& name) {
  for (int row = 0; row < window->TraceRows->rowCount(); ++row) {
    auto* label =
        qobject_cast<QLabel*>(window->TraceRows->itemAt(row, QFormLayout::LabelRole)->widget());
    if (label && label->text() == name) {
      return qobject_cast<QLabel*>(window->TraceRows->itemAt(row, QFormLayout::FieldRole)->widget())
          ->text();
    }
  }
  return {};
}

TEST(Molecules, KrokStepsThePausedGasByItsKey) {
  TForm1 form(nullptr, {5});
  QApplication::setActiveWindow(&form);
  EXPECT_FALSE(form.Krok1->isEnabled());
  form.Start1->trigger();
  tick(form, 10);
  form.Pauza1->trigger();
  EXPECT_TRUE(form.Krok1->isEnabled());
  const int before = recordedTicks(form);
  for (int press = 0; press < 3; ++press) QTest::keyClick(&form, Qt::Key_Period);
  EXPECT_EQ(recordedTicks(form), before + 3);
  EXPECT_EQ(form.Krok1->shortcut(), QKeySequence(Qt::Key_Period));
}

// what the window shows and saves: the vessel, the speeds, the gauges, the clock and the file
struct Shown {
  explicit Shown(TForm1& form)
      : vessel(form.rys1->picture()),
        speeds(form.rys2->picture()),
        gauges{form.Gauge1->progress(), form.Gauge2->progress()},
        clock(form.StaticText_czas->text()) {
    QTemporaryDir folder;
    const QString path = folder.filePath("pomiary.csv");
    EXPECT_TRUE(form.saveMeasurements(path));
    QFile saved(path);
    EXPECT_TRUE(saved.open(QIODevice::ReadOnly));
    file = saved.readAll();
  }
  bool operator==(const Shown&) const = default;

  drawing::Picture vessel, speeds;
  std::pair<int, int> gauges;
  QString clock;
  QByteArray file;
};

// Krok wstecz by its key beside Krok's takes a Krok back: the window and the saved file byte for
// byte as they were, here in slow motion with a molecule traced
TEST(Molecules, KrokWsteczTakesBackAKrokByItsKey) {
  TForm1 form(nullptr, {5});
  QApplication::setActiveWindow(&form);
  EXPECT_EQ(form.KrokWstecz1->shortcut(), QKeySequence(Qt::Key_Comma));
  form.Zwolnionetempo1->trigger();
  form.Sledzonaczasteczka1->trigger();
  form.Start1->trigger();
  tick(form, 40);
  EXPECT_FALSE(form.KrokWstecz1->isEnabled());
  form.Pauza1->trigger();
  EXPECT_TRUE(form.KrokWstecz1->isEnabled());
  QTest::keyClick(&form, Qt::Key_Period);
  const Shown before(form);
  QTest::keyClick(&form, Qt::Key_Period);
  EXPECT_FALSE(Shown(form) == before);
  QTest::keyClick(&form, Qt::Key_Comma);
  EXPECT_TRUE(Shown(form) == before);
}

// the Gazy menu before Widok: each half's gas as radio items, chosen while the settings can be,
// each choice a new state of the same seed
TEST(Molecules, TheGasesMenuChoosesEachHalfsGasBeforeStart) {
  TForm1 form(nullptr, {5});
  const QList<QAction*> bar = form.MainMenu1->actions();
  const auto at = [&](const QMenu* menu) {
    return std::find_if(bar.begin(), bar.end(), [&](QAction* a) { return a->menu() == menu; });
  };
  EXPECT_EQ(at(form.Gazy1) + 1, at(form.Widok1));
  QList<QAction*> radios;
  for (QAction* item : form.Gazy1->actions()) {
    if (!item->isSeparator()) radios << item;
  }
  ASSERT_EQ(radios.size(), 8);
  EXPECT_TRUE(radios[0]->isChecked());
  EXPECT_TRUE(radios[4]->isChecked());
  EXPECT_TRUE(radios[1]->actionGroup()->isExclusive());
  const QImage before = form.rys1->grab().toImage();
  radios[1]->trigger();  // ammonia on the left
  radios[6]->trigger();  // hydrogen chloride on the right
  EXPECT_EQ(form.session().settings(),
            (run::StartSettings{.seed = 5, .temperature = 4, .red = 1, .yellow = 2}));
  EXPECT_TRUE(radios[1]->isChecked());
  EXPECT_FALSE(radios[0]->isChecked());
  // each gauge says its gas to a screen reader; helium's says none, as it always did
  EXPECT_EQ(form.Gauge1->accessibleName(), "Udział czerwonego gazu w lewej połowie naczynia (NH₃)");
  EXPECT_EQ(form.Gauge2->accessibleName(), "Udział żółtego gazu w lewej połowie naczynia (HCl)");
  radios[4]->trigger();
  EXPECT_EQ(form.Gauge2->accessibleName(), "Udział żółtego gazu w lewej połowie naczynia");
  radios[6]->trigger();
  form.Start1->trigger();
  for (QAction* item : radios) EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
  form.Pauza1->trigger();
  form.Restart1->trigger();
  EXPECT_TRUE(radios[3]->isEnabled());
  EXPECT_EQ(form.session().species(gas::Gas::kRed), 1);
}

TEST(Molecules, TheViewsCommandsAreOnOrOffForAScreenReader) {
  TForm1 form(nullptr, {5});
  QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(form.Widok1);
  ASSERT_NE(menu, nullptr);
  QAccessibleInterface* item = menu->child(0);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(QAccessible::Name), "Zwolnione tempo");
  EXPECT_TRUE(item->state().checkable);
  EXPECT_FALSE(item->state().checked);
  form.Zwolnionetempo1->trigger();
  EXPECT_TRUE(form.Zwolnionetempo1->isChecked());
  EXPECT_TRUE(item->state().checked);
  EXPECT_TRUE(form.session().Checked(run::Command::kZwolnioneTempo));
}

TEST(Molecules, AMoleculeClickedIsTracedAndItsNumbersShown) {
  const AccessibilityEvents listening;
  TForm1 form(nullptr, {3});
  QApplication::setActiveWindow(&form);
  const gas::TParticle molecule = simulation.particles[20];
  QTest::mouseClick(form.rys1, Qt::LeftButton, {},
                    QPoint(static_cast<int>(molecule.x) + 2, static_cast<int>(molecule.y) + 2));
  EXPECT_TRUE(form.Sledzonaczasteczka1->isChecked());
  EXPECT_TRUE(form.rys1->accessibleDescription().contains("Śledzona cząsteczka: czerwona nr"))
      << form.rys1->accessibleDescription().toStdString();
  form.Wykresmieszania1->trigger();
  MeasurementWindow* window = form.measurementWindow();
  EXPECT_TRUE(window->TraceNone->isHidden());
  const QString picked = traceValue(window, "Cząsteczka");
  EXPECT_TRUE(picked.startsWith("czerwona nr ")) << picked.toStdString();
  EXPECT_EQ(traceValue(window, "Średnia droga swobodna z teorii, λ = 1/(2√2·n·d)"),
            "67,0 px (n = 0,00066 cząsteczek/px², d = 8 px)");

  // M moves on to the next molecule
  QTest::keyClick(&form, Qt::Key_M);
  window->refresh();
  EXPECT_NE(traceValue(window, "Cząsteczka"), picked);
  form.Sledzonaczasteczka1->trigger();
  window->refresh();
  EXPECT_FALSE(window->TraceNone->isHidden());
}

}  // namespace
