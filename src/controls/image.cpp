#include "controls/image.h"

#include <QPaintEvent>
#include <QPainter>

#include "drawing/canvas.h"

namespace controls {

Image::Image(int width, int height, QWidget* parent)
    : QWidget(parent), picture_(width, height, QImage::Format_RGB32) {
  picture_.fill(Qt::white);
  setFixedSize(width, height);
  // the picture covers the whole widget: nothing beneath needs painting
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void Image::Draw(int x, int y, const QImage& graphic) {
  drawing::Canvas(picture_).Draw(x, y, graphic);
  update(QRect(QPoint(x, y), graphic.size()));
}

void Image::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect(), picture_, event->rect());
}

}  // namespace controls
