#include "app/classic_palette.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <memory>

void useClassicPalette() {
  // Fusion's own palette: light grey faces whose window and button colours are the same, black
  // text on white fields, and it does not depend on the style or theme in use
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setPalette(fusion->standardPalette());
}
