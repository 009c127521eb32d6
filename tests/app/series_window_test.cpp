// A series of runs on the desktop: chosen from the menu, worked out while the window and the
// experiment answer, its progress told to a screen reader, its row in the measurement window and
// its runs in the saved file; stopped, it keeps what it has done.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "app/unit1.h"

namespace {

// ammonia and hydrogen chloride at T = 8, seed 11
constexpr run::StartSettings kSettings{.seed = 11, .temperature = 8, .red = 1, .yellow = 2};

SeriesWindow* openSeries(TForm1& form) {
  form.Seriapomiarow1->trigger();
  SeriesWindow* window = form.seriesWindow();
  EXPECT_NE(window, nullptr);
  EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
  return window;
}

TEST(SeriesWindow, WorksOutTheRunsWhileTheExperimentGoesOnAndPutsThemInTableAndFile) {
  TForm1 form(nullptr, kSettings);
  form.Start1->trigger();
  SeriesWindow* window = openSeries(form);
  EXPECT_EQ(window->windowTitle(), "Seria pomiarów");
  EXPECT_EQ(window->Runs->value(), 10);
  EXPECT_EQ(window->Runs->maximum(), 100);
  EXPECT_TRUE(window->About->text().contains("od 11,")) << window->About->text().toStdString();
  EXPECT_FALSE(window->StopButton->isEnabled());

  window->Runs->setValue(3);
  QTest::mouseClick(window->StartButton, Qt::LeftButton);
  EXPECT_TRUE(window->StopButton->isEnabled());
  EXPECT_FALSE(window->StartButton->isEnabled());
  // the experiment's own frames go on between the series' slices
  int frames = 0;
  while (window->Status->text().isEmpty() && frames < 100000) {
    form.Timer1Timer();
    ++frames;
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(window->Status->text(), "Seria 1 gotowa: 3 przebiegów w tabeli „Serie pomiarów”.");
  EXPECT_GT(frames, 3) << "the window answered between slices";
  // the window's own animation timer ticks too, between the slices
  EXPECT_GE(form.session().recording().runs().back().last_tick(), frames);
  EXPECT_TRUE(window->StartButton->isEnabled());
  EXPECT_EQ(window->Progress->value(), 3);

  QAccessibleInterface* progress = QAccessible::queryAccessibleInterface(window->Progress);
  EXPECT_EQ(progress->role(), QAccessible::ProgressBar);
  EXPECT_EQ(progress->text(QAccessible::Name), "Postęp serii");
  EXPECT_EQ(progress->valueInterface()->currentValue().toInt(), 3);
  EXPECT_EQ(window->Progress->text(), "3 z 3 przebiegów");

  form.Wykresmieszania1->trigger();
  const MeasurementWindow* measurements = form.measurementWindow();
  ASSERT_TRUE(measurements->SeriesTable->isVisible());
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(measurements->SeriesTable);
  EXPECT_EQ(table->text(QAccessible::Name), "Serie pomiarów");
  ASSERT_EQ(measurements->SeriesTable->rowCount(), 1);
  const auto cell = [&](int column) {
    return measurements->SeriesTable->item(0, column)->text().toStdString();
  };
  EXPECT_EQ(cell(3), "NH₃/HCl");
  EXPECT_EQ(cell(4), "11–13");
  EXPECT_EQ(cell(5), "3");
  EXPECT_EQ(cell(9), "1,47");

  QTemporaryDir folder;
  const QString path = folder.filePath("pomiary.csv");
  ASSERT_TRUE(form.saveMeasurements(path));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  // the experiment's run first, then the series' runs, each with its seed and gases
  EXPECT_TRUE(bytes.contains("\r\n1;8;76;11;NH3;HCl;0;0,000;100;"));
  EXPECT_TRUE(bytes.contains("\r\n2;8;76;11;NH3;HCl;0;0,000;100;"));
  EXPECT_TRUE(bytes.contains("\r\n4;8;76;13;NH3;HCl;0;0,000;100;"));
}

TEST(SeriesWindow, StoppedOrClosedItKeepsTheRunsDone) {
  TForm1 form(nullptr, kSettings);
  SeriesWindow* window = openSeries(form);
  window->Runs->setValue(100);
  QTest::mouseClick(window->StartButton, Qt::LeftButton);
  QTRY_VERIFY(window->Progress->value() >= 2);
  QTest::mouseClick(window->StopButton, Qt::LeftButton);
  EXPECT_EQ(form.session().series(), nullptr);
  const int done = window->Progress->value();
  ASSERT_EQ(form.session().recording().series().size(), 1u);
  EXPECT_EQ(static_cast<int>(form.session().recording().series()[0].runs.size()), done);
  EXPECT_TRUE(window->StartButton->hasFocus());

  QTest::mouseClick(window->StartButton, Qt::LeftButton);
  EXPECT_NE(form.session().series(), nullptr);
  window->close();
  EXPECT_EQ(form.session().series(), nullptr);
}

}  // namespace
