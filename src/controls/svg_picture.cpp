/*
 * Renders the lower layer again only when a paint finds its pixmap dropped or of another size or
 * ratio, then the upper layer over it.
 */
#include "controls/svg_picture.h"

#include <QPainter>

namespace controls {

SvgPicture::SvgPicture(QWidget* parent) : QWidget(parent) {}

void SvgPicture::setLayers(const QByteArray& under, const QByteArray& over) {
  if (under != under_) {
    under_ = under;
    drawnUnder_ = QPixmap();
  }
  over_.load(over);
  update();
}

void SvgPicture::paintEvent(QPaintEvent*) {
  const qreal ratio = devicePixelRatioF();
  if (drawnUnder_.isNull() || drawnUnder_.devicePixelRatio() != ratio ||
      drawnUnder_.deviceIndependentSize() != QSizeF(size())) {
    // in device pixels: a 100 x 50 widget at ratio 2 gets 200 x 100
    drawnUnder_ = QPixmap(size() * ratio);
    drawnUnder_.setDevicePixelRatio(ratio);
    // a new pixmap's contents are undefined until filled
    drawnUnder_.fill(Qt::transparent);
    QPainter painter(&drawnUnder_);
    QSvgRenderer(under_).render(&painter, QRectF(rect()));
  }
  QPainter painter(this);
  painter.drawPixmap(0, 0, drawnUnder_);
  over_.render(&painter, QRectF(rect()));
}

}  // namespace controls
