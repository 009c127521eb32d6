// The measurements of the mixing in a window of their own beside the main window: the plot of
// the runs, the table of times to mixing, the traced molecule's numbers and the saving of the
// plot.
#pragma once

#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <optional>

#include "controls/svg_picture.h"
#include "measuring/trace.h"
#include "session/session.h"

/// Not modal: the run goes on while it is open. While shown, it follows the recording and the
/// traced molecule, at most once a second. A dialog to assistive technology, as a window beside
/// the main one is.
class MeasurementWindow : public QDialog {
  Q_OBJECT

 public:
  /// `session` must outlive the window; `owner` is the main window, which the window stands
  /// beside.
  MeasurementWindow(const session::Session& session, QWidget* owner);

  controls::SvgPicture* Plot;  ///< the plot, with a description of what each run did
  QTableWidget* Table;         ///< the times to mixing, a row per run
  QLabel* SeriesTitle;         ///< "Serie pomiarów", shown with its table
  QTableWidget* SeriesTable;   ///< a row per series, hidden while there is none
  QPushButton* SavePlot;       ///< saves the plot as SVG
  QPushButton* CloseButton;    ///< closes the window
  QLabel* TraceTitle;          ///< "Śledzona cząsteczka"
  QLabel* TraceNone;           ///< said while no molecule is traced
  QFormLayout* TraceRows;      ///< the traced molecule's numbers, a name and a value a row

  /// Brings the plot, the table and the traced molecule's numbers up to date, where they are
  /// behind.
  void refresh();
  /// Writes the plot as it stands into `path`; false, with a message to the user, when it cannot.
  bool savePlot(const QString& path);

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void showTrace();

  const session::Session& session_;
  const measuring::Recording& recording_;
  std::optional<measuring::TraceFacts> traceShown_;  // the numbers shown
  QTimer follow_;
  std::optional<std::uint64_t> shown_;  // the recording's revision shown
};
