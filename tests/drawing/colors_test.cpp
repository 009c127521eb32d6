/*
 * Checks that clBtnFace follows the application's current button colour; the second face would
 * expose a value cached from the first.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>

#include "drawing/colors.h"

namespace {

TEST(ClBtnFace, FollowsTheApplicationPalette) {
  const QPalette original = QGuiApplication::palette();
  for (const QRgb face : {qRgb(12, 34, 56), qRgb(200, 190, 180)}) {
    QPalette palette = original;
    palette.setColor(QPalette::Button, QColor(face));
    QGuiApplication::setPalette(palette);
    EXPECT_EQ(drawing::clBtnFace(), face);
  }
  // The palette is application-wide, so later tests would otherwise inherit it.
  QGuiApplication::setPalette(original);
}

}  // namespace
