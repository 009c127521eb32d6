/*
 * Takes one colour from the application's palette, afresh on each call.
 */
#include "drawing/colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace drawing {

QRgb clBtnFace() { return QGuiApplication::palette().color(QPalette::Button).rgb(); }

}  // namespace drawing
