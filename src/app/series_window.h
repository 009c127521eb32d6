// A series of runs of the experiment's settings, worked out beside it: how many, a button to
// begin and one to stop, and its progress.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include "session/session.h"

/// Not modal: the experiment goes on while the series is worked out, a slice of it whenever the
/// window's events leave time, so that the window answers throughout. Closing the window stops
/// the series; the recording keeps the runs it has done.
class SeriesWindow : public QDialog {
  Q_OBJECT

 public:
  /// `session` must outlive the window; `owner` is the main window.
  SeriesWindow(session::Session& session, QWidget* owner);

  QLabel* About;             ///< what a series is, from which seed
  QSpinBox* Runs;            ///< how many runs, 1..measuring::kMaxSeriesRuns
  QPushButton* StartButton;  ///< begins the series
  QPushButton* StopButton;   ///< stops it, keeping the runs done
  QProgressBar* Progress;    ///< runs done of those asked for
  QLabel* Status;            ///< said when the series is done
  QPushButton* CloseButton;  ///< closes the window

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void begin();
  void work();
  void stop();
  // shows and says the runs the series kept has done
  void sayDone();
  // the buttons and the progress as the series stands
  void showState();

  session::Session& session_;
  QTimer work_;
};
