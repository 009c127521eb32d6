// A picture drawn from SVG in two layers.
#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QSvgRenderer>
#include <QWidget>

namespace controls {

/// Shows one SVG document over another, both of the widget's size. The one under changes
/// seldom and is drawn once into a pixmap, kept while it stays the same; the one over it is
/// drawn on every paint. Qt SVG draws each text as outlines of large glyphs, with no glyph cache,
/// so a picture with text that is redrawn every second keeps its text under. Assistive
/// technology sees a graphic with the widget's accessible name and description.
class SvgPicture : public QWidget {
  Q_OBJECT

 public:
  explicit SvgPicture(QWidget* parent = nullptr);

  /// Shows `over` on top of `under`, each a whole SVG document.
  void setLayers(const QByteArray& under, const QByteArray& over);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QByteArray under_;
  QPixmap drawnUnder_;  // under_ as last drawn; null until it is drawn again
  QSvgRenderer over_;
};

}  // namespace controls
