// The measurements of the mixing in a window of their own beside the main window: the plot of
// the runs, the table of times to mixing and the saving of the plot.
#pragma once

#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <optional>

#include "controls/svg_picture.h"
#include "measuring/recording.h"

/// Not modal: the run goes on while it is open. While shown, it follows the recording, at most
/// once a second.
class MeasurementWindow : public QWidget {
  Q_OBJECT

 public:
  /// `recording` must outlive the window; `owner` is the main window, which the window stands
  /// beside.
  MeasurementWindow(const measuring::Recording& recording, QWidget* owner);

  controls::SvgPicture* Plot;  ///< the plot, with a description of what each run did
  QTableWidget* Table;         ///< the times to mixing, a row per run
  QPushButton* SavePlot;       ///< saves the plot as SVG
  QPushButton* CloseButton;    ///< closes the window

  /// Brings the plot and the table up to date with the recording, if they are behind it.
  void refresh();
  /// Writes the plot as it stands into `path`; false, with a message to the user, when it cannot.
  bool savePlot(const QString& path);

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  const measuring::Recording& recording_;
  QTimer follow_;
  std::optional<std::uint64_t> shown_;  // the recording's revision shown
};
