/*
 * Drives a series held by the session from a dialog: begin starts it together with a zero-interval
 * timer, each timeout has work do one slice, and stop or the last slice ends it. showState derives
 * the buttons and the progress from session_.series(), which is null while none is running, so it
 * is called after each change of state. sayDone shows the totals of the record that the series
 * left in the recording.
 */
#include "app/series_window.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/qt_catalog.h"
#include "controls/focus_frame.h"
#include "measuring/series.h"
#include "text/program_texts.h"

using namespace text::measurements;

SeriesWindow::SeriesWindow(session::Session& session, QWidget* owner)
    : QDialog(owner), session_(session) {
  setObjectName(QStringLiteral("SeriesWindow"));
  setWindowTitle(QString::fromStdString(measuring::series_title(QtCatalog())));
  setModal(false);
  controls::showFocusFromTheStart(this);

  About = new QLabel(this);
  About->setWordWrap(true);
  Runs = new QSpinBox(this);
  Runs->setRange(1, measuring::kMaxSeriesRuns);
  Runs->setValue(measuring::kSeriesRuns);
  StartButton = new QPushButton(translated(kSeriesStart), this);
  StopButton = new QPushButton(translated(kSeriesStop), this);
  Progress = new QProgressBar(this);
  Progress->setAccessibleName(translated(kSeriesProgress));
  Progress->setRange(0, measuring::kSeriesRuns);
  Progress->setValue(0);
  Progress->setFormat(
      QString::fromStdString(measuring::series_count(0, measuring::kSeriesRuns, QtCatalog())));
  Status = new QLabel(this);
  Status->setWordWrap(true);
  CloseButton = new QPushButton(translated(kClose), this);
  StartButton->setDefault(true);
  connect(StartButton, &QPushButton::clicked, this, &SeriesWindow::begin);
  connect(StopButton, &QPushButton::clicked, this, &SeriesWindow::stop);
  connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);

  auto* form = new QFormLayout;
  form->addRow(translated(kSeriesRuns), Runs);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(StartButton);
  buttons->addWidget(StopButton);
  buttons->addStretch();
  buttons->addWidget(CloseButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(About);
  layout->addLayout(form);
  layout->addWidget(Progress);
  layout->addWidget(Status);
  layout->addLayout(buttons);
  // wide enough for the text about a series to wrap into a few lines
  About->setMinimumWidth(360);

  // a slice whenever the events leave time: the window and the experiment answer in between
  work_.setInterval(0);
  connect(&work_, &QTimer::timeout, this, &SeriesWindow::work);
  showState();
}

void SeriesWindow::begin() {
  session_.StartSeries(Runs->value());
  Status->clear();
  work_.start();
  showState();
  // Only after showState has enabled the button: a disabled widget does not take the focus, and
  // Start has just been disabled.
  StopButton->setFocus();
}

void SeriesWindow::work() {
  if (session_.SeriesSlice()) {
    showState();
    return;
  }
  // A false slice means that the series is over. The timer must stop, or it would go on firing
  // whenever the event loop is idle.
  work_.stop();
  sayDone();
  showState();
  StartButton->setFocus();
}

void SeriesWindow::sayDone() {
  // back() needs a kept series: work comes here after the last slice, stop only when the series
  // had finished runs.
  const measuring::SeriesRecord& done = session_.recording().series().back();
  Progress->setRange(0, done.asked);
  Progress->setValue(static_cast<int>(done.runs.size()));
  Progress->setFormat(QString::fromStdString(
      measuring::series_count(static_cast<int>(done.runs.size()), done.asked, QtCatalog())));
  Status->setText(QString::fromStdString(measuring::series_done(done, QtCatalog())));
}

void SeriesWindow::stop() {
  // Asked before StopSeries, because it decides whether there is a record for sayDone to show.
  const bool had_runs = session_.series() && !session_.series()->runs().empty();
  session_.StopSeries();
  work_.stop();
  if (had_runs) sayDone();
  showState();
  StartButton->setFocus();
}

void SeriesWindow::showState() {
  const measuring::Series* series = session_.series();
  About->setText(QString::fromStdString(measuring::series_about(session_.seed(), QtCatalog())));
  StartButton->setEnabled(!series && !session_.ended());
  Runs->setEnabled(!series);
  StopButton->setEnabled(series != nullptr);
  // Without a running series the bar is left alone, so what sayDone set stays: after 12 runs of 50
  // asked it remains at 12 with a maximum of 50.
  if (series) {
    const int done = static_cast<int>(series->runs().size());
    Progress->setRange(0, series->size());
    Progress->setValue(done);
    Progress->setFormat(
        QString::fromStdString(measuring::series_count(done, series->size(), QtCatalog())));
  }
}

void SeriesWindow::showEvent(QShowEvent* event) {
  showState();
  QDialog::showEvent(event);
}

void SeriesWindow::hideEvent(QHideEvent* event) {
  // The timer would keep working behind a hidden window, so a running series is stopped here;
  // closing comes this way too, as it hides the window.
  if (session_.series()) stop();
  QDialog::hideEvent(event);
}
