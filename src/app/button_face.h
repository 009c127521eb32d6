// The face colour the pictures are drawn with where they meet the window.
#pragma once

#include <QGuiApplication>
#include <QPalette>

#include "drawing/colors.h"

/// The button-face colour of the running application's palette, as a picture's pixel; read
/// anew on each call, so that it follows the palette. Needs a QGuiApplication.
inline drawing::Color buttonFace() {
  return QGuiApplication::palette().color(QPalette::Button).rgb();
}
