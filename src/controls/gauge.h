// A horizontal percentage gauge.
#pragma once

#include <QColor>
#include <QWidget>

namespace controls {

/// Fills its share of the inner width from the left in the fore colour and the
/// rest in the back colour, writes the value and "%" in its middle, and has a
/// one-pixel black border. The value is held within 0..100. Assistive technology sees a
/// progress bar (see accessibility.h) told of every change of the value.
class Gauge : public QWidget {
  Q_OBJECT

 public:
  Gauge(QColor fore, QColor back, int progress, QWidget* parent = nullptr);

  /// Sets the value, clamped to 0..100; repaints and tells assistive technology only when the
  /// value changes.
  void setProgress(int progress);
  /// The value held, 0..100.
  int progress() const { return progress_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor fore_, back_;
  int progress_ = 0;
};

}  // namespace controls
