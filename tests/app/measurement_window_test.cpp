// The measurements on the desktop: the menu, the window beside the main one, the plot drawn
// through the recorded ticks, the table a screen reader walks, and saving the data, also where
// it cannot be written.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <cmath>

#include "accessibility_events.h"
#include "app/qt_catalog.h"
#include "app/unit1.h"
#include "measuring/plot.h"
#include "measuring/spreadsheet.h"

namespace {

// the animation's ticks, as its timer would run them
void tick(TForm1& form, int ticks) {
  for (int i = 0; i < ticks; ++i) form.Timer1Timer();
}

// two runs of seed 11: 300 ticks at 4, then 200 at 8, the second still going
void twoRuns(TForm1& form) {
  form.Start1->trigger();
  tick(form, 300);
  form.Restart1->trigger();
  form.suwakt->setValue(8);
  form.Start1->trigger();
  tick(form, 200);
}

// Start, `ticks` animation ticks, then the measurement window opened from the menu
MeasurementWindow* openAfter(TForm1& form, int ticks) {
  form.Start1->trigger();
  tick(form, ticks);
  form.Wykresmieszania1->trigger();
  return form.measurementWindow();
}

// the points of every polyline of an SVG document, read as XML; fails on a malformed one
std::vector<std::vector<QPointF>> polylines(const QByteArray& svg) {
  std::vector<std::vector<QPointF>> lines;
  QXmlStreamReader xml(svg);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"polyline") continue;
    std::vector<QPointF>& line = lines.emplace_back();
    const QString points = xml.attributes().value(QStringLiteral("points")).toString();
    for (const QString& pair : points.split(u' ')) {
      const QStringList xy = pair.split(u',');
      line.emplace_back(xy.value(0).toDouble(), xy.value(1).toDouble());
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return lines;
}

TEST(MeasurementWindow, ThePlotDrawsEachRunThroughItsRecordedTicks) {
  TForm1 form(nullptr, {11});
  twoRuns(form);
  const measuring::Recording& recording = form.session().recording();
  const std::vector<std::vector<QPointF>> lines =
      polylines(QByteArray::fromStdString(measuring::plot_svg(recording, QtCatalog())));
  ASSERT_EQ(lines.size(), 2u);
  // every point an image of a (tick, share) of the record under one scale; read back, the line
  // gives every recorded tick's share
  const std::vector<QPointF>& first = lines[0];
  const double per_tick = (first.back().x() - first.front().x()) / recording.runs()[0].last_tick();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const measuring::RunRecord& run = recording.runs()[i];
    const std::vector<QPointF>& line = lines[i];
    const double y100 = line.front().y();  // tick 0: all red
    ASSERT_EQ(run.ticks[0].gauge1, 100);
    double per_percent = 0;
    std::vector<std::pair<int, double>> read;  // tick, share
    for (const QPointF& point : line) {
      const int tick = static_cast<int>(std::lround((point.x() - line.front().x()) / per_tick));
      EXPECT_NEAR(point.x() - line.front().x(), tick * per_tick, 0.011);
      const int recorded = run.ticks[static_cast<std::size_t>(tick)].gauge1;
      if (per_percent == 0 && recorded != 100) per_percent = (point.y() - y100) / (100 - recorded);
      read.emplace_back(tick, per_percent == 0 ? 100 : 100 - (point.y() - y100) / per_percent);
    }
    ASSERT_EQ(read.back().first, run.last_tick());
    for (std::size_t k = 0; k + 1 < read.size(); ++k) {
      const auto [from, share] = read[k];
      const auto [to, next] = read[k + 1];
      for (int t = from; t < to; ++t) {
        const double between = share + (next - share) * (t - from) / (to - from);
        EXPECT_NEAR(between, run.ticks[static_cast<std::size_t>(t)].gauge1, 0.02)
            << "run " << i + 1 << " tick " << t;
      }
    }
  }
}

TEST(MeasurementWindow, OpensBesideTheMainWindowAndTheRunGoesOn) {
  TForm1 form(nullptr, {11});
  MeasurementWindow* window = openAfter(form, 40);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  EXPECT_FALSE(window->isModal());
  EXPECT_EQ(QApplication::modalWindow(), nullptr);
  EXPECT_TRUE(form.Timer1->isEnabled());
  EXPECT_NE(window->frameGeometry().left(), form.frameGeometry().left());
  EXPECT_EQ(window->Table->rowCount(), 1);
  EXPECT_EQ(window->Table->item(0, 4)->text(), "1,3");  // 40 ticks: 1.32 s
  // it follows the run, at most once a second
  AccessibilityEvents events;
  QTest::qWait(2300);
  const auto told = events.of(window->Plot, QAccessible::DescriptionChanged);
  EXPECT_GE(told.size(), 2);
  EXPECT_LE(told.size(), 3);
  EXPECT_NE(window->Table->item(0, 4)->text(), "1,3");
  // closed and opened again: the same window, up to date
  window->CloseButton->click();
  EXPECT_FALSE(window->isVisible());
  form.Wykresmieszania1->trigger();
  EXPECT_EQ(form.measurementWindow(), window);
  EXPECT_TRUE(window->isVisible());
}

// The window keeps the plot's frame drawn while only the lines grow: what it shows must stay
// what the whole document shows, also after the time axis steps on and a run is added.
TEST(MeasurementWindow, ShowsThePlotAsTheSavedDocumentDrawsIt) {
  TForm1 form(nullptr, {11});
  MeasurementWindow* window = openAfter(form, 30);
  const auto expectSameAsDocument = [&](const char* when) {
    window->refresh();
    QImage shown = window->Plot->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage whole(shown.size(), QImage::Format_RGB32);
    whole.fill(Qt::white);
    QPainter painter(&whole);
    QSvgRenderer(
        QByteArray::fromStdString(measuring::plot_svg(form.session().recording(), QtCatalog())))
        .render(&painter);
    painter.end();
    EXPECT_TRUE(shown == whole) << when;
  };
  expectSameAsDocument("a second into the run");
  tick(form, 300);  // 10.9 s: the time axis now ends at 20 s, not 10
  expectSameAsDocument("the time axis stepped on");
  form.Restart1->trigger();
  form.Start1->trigger();
  tick(form, 30);
  expectSameAsDocument("a second run");
}

TEST(MeasurementWindow, APlotAndATableAScreenReaderCanWalk) {
  TForm1 form(nullptr, {11});
  twoRuns(form);
  form.Wykresmieszania1->trigger();
  MeasurementWindow* window = form.measurementWindow();
  QAccessibleInterface* plot = QAccessible::queryAccessibleInterface(window->Plot);
  EXPECT_EQ(plot->role(), QAccessible::Graphic);
  EXPECT_EQ(plot->text(QAccessible::Name), "Wykres mieszania gazów");
  EXPECT_TRUE(plot->text(QAccessible::Description)
                  .startsWith("Przebieg 1 (T = 4, N, ziarno 11) trwał 9,9 s."))
      << plot->text(QAccessible::Description).toStdString();
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(window->Table);
  EXPECT_EQ(table->role(), QAccessible::Table);
  EXPECT_EQ(table->text(QAccessible::Name), "Czasy mieszania");
  QAccessibleTableInterface* cells = table->tableInterface();
  ASSERT_NE(cells, nullptr);
  EXPECT_EQ(cells->rowCount(), 2);
  EXPECT_EQ(cells->columnCount(), 7);
  EXPECT_EQ(cells->columnDescription(5), "Do 55 % [s]");
  EXPECT_EQ(cells->cellAt(1, 1)->text(QAccessible::Name), "8");
  EXPECT_EQ(cells->cellAt(1, 3)->text(QAccessible::Name), "11");
}

TEST(MeasurementWindow, OpensByKeyboardAndCtrlSSaves) {
  TForm1 form;
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  const auto press = [](Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key);
    QCoreApplication::processEvents();
  };
  press(Qt::Key_F10);
  while (form.MainMenu1->activeAction() != form.Pomiary1->menuAction()) press(Qt::Key_Right);
  press(Qt::Key_Down);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Pomiary1));
  EXPECT_EQ(form.Pomiary1->activeAction(), form.Wykresmieszania1);
  QTest::keyClick(form.Pomiary1, Qt::Key_Return);
  ASSERT_NE(form.measurementWindow(), nullptr);
  EXPECT_TRUE(QTest::qWaitForWindowActive(form.measurementWindow()));
  EXPECT_TRUE(form.Zapiszpomiary1->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_S)));
}

class SavingMeasurements : public testing::Test {
 protected:
  QString read(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll());
  }
  QTemporaryDir folder;
};

TEST_F(SavingMeasurements, EveryRunTickByTickForASpreadsheet) {
  TForm1 form(nullptr, {11});
  twoRuns(form);
  const QString path = folder.filePath("pomiary.csv");
  ASSERT_TRUE(form.saveMeasurements(path));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBFprzebieg;temperatura;"));
  EXPECT_EQ(bytes.count("\r\n"), 1 + 301 + 201);
  EXPECT_TRUE(bytes.contains("\r\n2;8;76;11;200;6,600;")) << bytes.right(200).toStdString();
}

TEST_F(SavingMeasurements, AFileThatCannotBeWrittenIsSaidSoAndNothingIsLost) {
  TForm1 form(nullptr, {11});
  twoRuns(form);
  const QString nowhere = folder.filePath("no-such-folder/pomiary.csv");
  EXPECT_FALSE(form.saveMeasurements(nowhere));
  QMessageBox* message = form.findChild<QMessageBox*>();
  ASSERT_NE(message, nullptr);
  EXPECT_TRUE(message->isVisible());
  EXPECT_TRUE(message->text().startsWith("Nie udało się zapisać pliku " + nowhere + ": "))
      << message->text().toStdString();
  EXPECT_FALSE(QFile::exists(nowhere));
  message->accept();
  // the records stay, and save elsewhere
  EXPECT_EQ(form.session().recording().runs().size(), 2u);
  EXPECT_TRUE(form.saveMeasurements(folder.filePath("pomiary.csv")));
}

}  // namespace

namespace {

// the file "Zapisz pomiary" writes after a run of seed 11 started after `before` ticks
QByteArray savedRun(int before, const QString& path) {
  TForm1 form(nullptr, {11});
  tick(form, before);
  form.Start1->trigger();
  tick(form, 300);
  EXPECT_TRUE(form.saveMeasurements(path));
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return file.readAll();
}

TEST(MeasurementWindow, OneSeedIsOneRunWheneverStartIsChosen) {
  QTemporaryDir dir;
  const QByteArray early = savedRun(12, dir.filePath("early.csv"));
  const QByteArray late = savedRun(75, dir.filePath("late.csv"));
  EXPECT_GT(early.size(), 1000);
  EXPECT_EQ(early, late);
}

}  // namespace
