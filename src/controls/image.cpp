#include "controls/image.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace controls {

Image::Image(const drawing::Picture& shown, QWidget* parent) : QWidget(parent), picture_(shown) {
  setFixedSize(shown.width(), shown.height());
  // the picture covers the whole widget: nothing beneath needs painting
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void Image::paintEvent(QPaintEvent* event) {
  // the picture's own pixels, seen by the painter without a copy or a conversion
  const QImage shown(
      reinterpret_cast<const uchar*>(picture_.data()), picture_.width(), picture_.height(),
      picture_.width() * static_cast<qsizetype>(sizeof(drawing::Color)), QImage::Format_RGB32);
  QPainter painter(this);
  painter.drawImage(event->rect(), shown, event->rect());
}

void Image::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit Clicked(event->position().toPoint());
  QWidget::mousePressEvent(event);
}

}  // namespace controls
