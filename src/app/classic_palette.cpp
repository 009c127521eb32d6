#include "app/classic_palette.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <memory>

#include "layout/windows.h"

namespace {

// white text on it reaches 6.5:1; Fusion's own highlight gives it 3.7:1
const QColor kClassicHighlight(0, 95, 170);

// the middle of a push button's face as `style` paints it when the palette's button colour is
// `button`
QRgb buttonFace(QStyle* style, const QColor& button) {
  QImage image(60, 24, QImage::Format_RGB32);
  image.fill(Qt::magenta);
  QPainter painter(&image);
  QStyleOptionButton option;
  option.rect = image.rect();
  option.state = QStyle::State_Enabled | QStyle::State_Raised;
  option.palette = QPalette(button, button);
  style->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, nullptr);
  return image.pixel(image.rect().center());
}

}  // namespace

bool paintsOwnColours(QStyle* style) {
  return buttonFace(style, Qt::white) == buttonFace(style, Qt::black);
}

void useClassicPalette() {
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  if (paintsOwnColours(QApplication::style())) QApplication::setStyle(QStringLiteral("Fusion"));
  // Fusion's own palette: light grey faces whose window and button colours are the same, black
  // text on white fields, and it does not depend on the style or theme in use; only its
  // highlight is darkened
  QPalette classic = fusion->standardPalette();
  // the face the windows share with the page is Fusion's own light grey
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    classic.setColor(group, QPalette::Highlight, kClassicHighlight);
    classic.setColor(group, QPalette::Window, QColor::fromRgb(layout::kFace));
    classic.setColor(group, QPalette::Button, QColor::fromRgb(layout::kFace));
  }
  QApplication::setPalette(classic);
}
