#include "controls/gauge.h"

#include <QAccessible>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace controls {

namespace {
constexpr int kMin = 0, kMax = 100;
}

Gauge::Gauge(QColor fore, QColor back, int progress, QWidget* parent)
    : QWidget(parent), fore_(fore), back_(back), progress_(std::clamp(progress, kMin, kMax)) {}

void Gauge::setProgress(int progress) {
  progress = std::clamp(progress, kMin, kMax);
  if (progress == progress_) return;
  progress_ = progress;
  update();
  // built only while a screen reader listens, so the animation pays nothing otherwise
  if (QAccessible::isActive()) {
    QAccessibleValueChangeEvent event(this, progress_);
    QAccessible::updateAccessibility(&event);
  }
}

void Gauge::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect inner = rect().adjusted(1, 1, -1, -1);
  const int filled = static_cast<int>(std::nearbyint(inner.width() * progress_ / 100.0));
  painter.fillRect(inner, back_);
  painter.fillRect(inner.x(), inner.y(), filled, inner.height(), fore_);
  // a stroked rectangle covers one pixel more than its size
  painter.setPen(Qt::black);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  painter.drawText(inner, Qt::AlignCenter, QString::number(progress_) + QLatin1Char('%'));
}

}  // namespace controls
