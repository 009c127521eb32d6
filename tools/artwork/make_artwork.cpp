// Writes the banner and the icons into a source tree given as the only argument.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>
#include <cstdio>

#include "pictogram.h"

namespace {

const QColor kCream(255, 246, 214);
const QColor kTan(210, 180, 140);

QLinearGradient creamToTan(double top, double bottom) {
  QLinearGradient shade(0, top, 0, bottom);
  shade.setColorAt(0, kCream);
  shade.setColorAt(1, kTan);
  return shade;
}

QImage banner() {
  QImage image(54, 285, QImage::Format_RGB32);
  QPainter p(&image);
  p.fillRect(image.rect(), creamToTan(0, image.height()));
  drawLecturer(p, QRectF(5, 8, 44, 44));
  return image;
}

// A tile in the banner's colours keeps the picture legible on dark and light panels.
void drawIcon(QPainter& p, int size) {
  p.setRenderHint(QPainter::Antialiasing);
  const double s = size / 32.0;
  p.setPen(Qt::NoPen);
  p.setBrush(creamToTan(0, size));
  p.drawRoundedRect(QRectF(0, 0, size, size), 3 * s, 3 * s);
  drawLecturer(p, QRectF(0, 0, size, size));
}

QImage icon(int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  drawIcon(p, size);
  return image;
}

// the same drawing, recorded as vectors on the 32 px grid for desktops that scale it
bool saveScalableIcon(const QString& path) {
  QSvgGenerator svg;
  svg.setFileName(path);
  svg.setSize(QSize(32, 32));
  svg.setViewBox(QRect(0, 0, 32, 32));
  svg.setTitle("Merenka w gazach");
  QPainter p;
  if (!p.begin(&svg)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  drawIcon(p, 32);
  return p.end();
}

bool save(const QImage& image, const QString& path, const char* format, int quality = -1) {
  if (image.save(path, format, quality)) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_artwork <source-root>\n");
    return 2;
  }
  const QDir root(QString::fromLocal8Bit(argv[1]));
  root.mkpath("packaging/icons");
  root.mkpath("src/app/resources");
  bool ok = save(banner(), root.filePath("src/app/resources/banner.jpg"), "JPEG", 92);
  ok = save(icon(32), root.filePath("src/app/resources/icon.png"), "PNG") && ok;
  // the sizes of the freedesktop icon theme beside the 32 px one above
  for (int size : {16, 24, 48, 64, 128, 256}) {
    const QString name = QString("packaging/icons/merenka-w-gazach-%1.png").arg(size);
    ok = save(icon(size), root.filePath(name), "PNG") && ok;
  }
  ok = saveScalableIcon(root.filePath("packaging/icons/merenka-w-gazach.svg")) && ok;
  return ok ? 0 : 1;
}
