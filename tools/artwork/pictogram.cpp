#include "pictogram.h"

#include <QPainterPath>

namespace {

// Shapes are laid out on a 32 x 32 grid so that the 32 px icon lands on whole pixels.
constexpr double kGrid = 32.0;

const QColor kInk(40, 30, 20);
const QColor kBoard(255, 230, 0);
const QColor kFrame(120, 70, 20);
const QColor kSuit(30, 60, 150);
const QColor kSkin(240, 190, 150);
const QColor kPointer(90, 50, 10);

void drawBoard(QPainter& p) {
  p.setPen(QPen(kFrame, 2.0));
  p.setBrush(kBoard);
  p.drawRect(QRectF(13, 3, 17, 14));
  // chalk lines read as writing even at icon size
  p.setPen(QPen(kInk, 1.0, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(19, 7.5), QPointF(27, 7.5));
  p.drawLine(QPointF(17, 10.5), QPointF(27, 10.5));
  p.drawLine(QPointF(17, 13.5), QPointF(23, 13.5));
  // the stand
  p.setPen(QPen(kFrame, 2.0, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(17, 18), QPointF(15, 30));
  p.drawLine(QPointF(26, 18), QPointF(28, 30));
}

void drawPerson(QPainter& p) {
  p.setPen(QPen(kInk, 1.0));
  // legs
  p.setBrush(kInk);
  p.drawRect(QRectF(4, 24, 2, 7));
  p.drawRect(QRectF(8, 24, 2, 7));
  // body
  QPainterPath body;
  body.moveTo(3, 26);
  body.lineTo(3.5, 15.5);
  body.quadTo(7, 13, 10.5, 15.5);
  body.lineTo(11, 26);
  body.closeSubpath();
  p.setBrush(kSuit);
  p.drawPath(body);
  // head
  p.setBrush(kSkin);
  p.drawEllipse(QPointF(7, 10), 3.0, 3.0);
  // raised arm and the pointer reaching the board
  p.setPen(QPen(kSuit, 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(9.5, 16.5), QPointF(13, 12.5));
  p.setPen(QPen(kPointer, 1.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(13, 12.5), QPointF(18, 8));
  p.setPen(Qt::NoPen);
  p.setBrush(kSkin);
  p.drawEllipse(QPointF(13, 12.5), 1.3, 1.3);
}

}  // namespace

void drawLecturer(QPainter& painter, const QRectF& box) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(box.topLeft());
  painter.scale(box.width() / kGrid, box.height() / kGrid);
  drawBoard(painter);
  drawPerson(painter);
  painter.restore();
}
