// make-screenshot: builds the program's main window on Qt's offscreen platform,
// chooses "Start", lets the animation run and saves the window with its menu
// bar as a PNG; or, with --measurements, runs the experiment of seed 2024 for a minute at
// the temperatures 2, 4 and 8 in turn, tick by tick, and saves the measurement window; or,
// with --traced, follows a molecule of seed 2024 for ten seconds after Start and saves the
// main window with its path; or, with --graham, runs ammonia against hydrogen chloride of seed
// 2024 for twenty seconds, then a series of ten runs, and saves the main window, the
// measurement window and the series window, as NAME.png, NAME-measurements.png and
// NAME-series.png.
//   make-screenshot [file.png] [seconds]   (defaults: main-window.png, 10)
//   make-screenshot --measurements [file.png]   (default: measurements.png)
//   make-screenshot --traced [file.png]   (default: traced.png)
//   make-screenshot --graham [NAME]   (default: graham)
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QHeaderView>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "app/unit1.h"
#include "run_control/tick.h"

namespace {

// the faces the program loads at start-up (src/app/main.cpp), so the picture has its letters
void load_tahoma() {
  for (const char* path :
       {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
    if (QFile::exists(QString::fromLatin1(path))) QFontDatabase::addApplicationFont(path);
  }
}

// three runs of a minute, at 2, 4 and 8, and the measurement window after them
int measurements(const QString& path) {
  constexpr int kTicksAMinute = 60 * 1000 / 33;
  TForm1 window(nullptr, {2024});
  for (const int temperature : {2, 4, 8}) {
    if (window.Restart1->isEnabled()) window.Restart1->trigger();
    window.suwakt->setValue(temperature);
    window.Start1->trigger();
    for (int tick = 0; tick < kTicksAMinute; ++tick) window.Timer1Timer();
  }
  window.Wykresmieszania1->trigger();
  const bool saved = window.measurementWindow()->grab().save(path, "PNG");
  if (!saved) std::fprintf(stderr, "make-screenshot: could not write %s\n", qPrintable(path));
  return saved ? 0 : 1;
}

// a molecule followed for ten seconds after Start, both timers ticking as they would, the clock
// at the end of the ten seconds showing them
int traced(const QString& path) {
  TForm1 window(nullptr, {2024});
  window.Sledzonaczasteczka1->trigger();
  window.Start1->trigger();
  for (int millisecond = 1; millisecond <= 10 * run::kClockInterval; ++millisecond) {
    if (millisecond % run::kTickInterval == 0) window.Timer1Timer();
    if (millisecond % run::kClockInterval == 0) window.Timer2Timer();
  }
  const bool saved = window.grab().save(path, "PNG");
  if (!saved) std::fprintf(stderr, "make-screenshot: could not write %s\n", qPrintable(path));
  return saved ? 0 : 1;
}

// twenty seconds of ammonia against hydrogen chloride, then a series of ten runs of them
int graham(const QString& name) {
  TForm1 window(nullptr, {.seed = 2024, .temperature = 4, .red = 1, .yellow = 2});
  window.Start1->trigger();
  for (int millisecond = 1; millisecond <= 20 * run::kClockInterval; ++millisecond) {
    if (millisecond % run::kTickInterval == 0) window.Timer1Timer();
    if (millisecond % run::kClockInterval == 0) window.Timer2Timer();
  }
  window.Seriapomiarow1->trigger();
  SeriesWindow* series = window.seriesWindow();
  series->StartButton->click();
  while (series->Status->text().isEmpty()) QCoreApplication::processEvents();
  window.Wykresmieszania1->trigger();
  MeasurementWindow* measurements = window.measurementWindow();
  measurements->refresh();
  // wide enough for every column of the series' table, Graham's law's included
  measurements->resize(measurements->SeriesTable->horizontalHeader()->length() + 40,
                       measurements->height());
  bool saved = true;
  for (const auto& [widget, suffix] : {std::pair<QWidget*, QString>{&window, QString()},
                                       {measurements, QStringLiteral("-measurements")},
                                       {series, QStringLiteral("-series")}}) {
    const QString path = name + suffix + QStringLiteral(".png");
    if (widget->grab().save(path, "PNG")) continue;
    std::fprintf(stderr, "make-screenshot: could not write %s\n", qPrintable(path));
    saved = false;
  }
  return saved ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // no display is needed: the window is drawn in memory
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  load_tahoma();
  if (argc > 1 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--measurements")) {
    return measurements(argc > 2 ? QString::fromLocal8Bit(argv[2])
                                 : QStringLiteral("measurements.png"));
  }
  if (argc > 1 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--traced")) {
    return traced(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("traced.png"));
  }
  if (argc > 1 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--graham")) {
    return graham(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("graham"));
  }
  const QString path =
      argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("main-window.png");
  const int seconds = argc > 2 ? std::atoi(argv[2]) : 10;

  TForm1 window;
  window.Start1->trigger();
  bool saved = false;
  QTimer::singleShot(seconds * 1000, &app, [&] {
    saved = window.grab().save(path, "PNG");
    QApplication::quit();
  });
  QApplication::exec();
  if (!saved) std::fprintf(stderr, "make-screenshot: could not write %s\n", qPrintable(path));
  return saved ? 0 : 1;
}
