/*
 * Checks the gauge's held value through progress, and its look by grabbing it into an image and
 * reading single pixels.
 */
#include "controls/gauge.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

TEST(Gauge, ClampsItsValue) {
  struct Case {
    int written, held;
  };
  for (const Case c : {Case{-1, 0}, Case{0, 0}, Case{37, 37}, Case{100, 100}, Case{101, 100}}) {
    controls::Gauge gauge(Qt::red, Qt::yellow, 20);
    gauge.setProgress(c.written);
    EXPECT_EQ(gauge.progress(), c.held) << "written " << c.written;
  }
  // The constructor's starting value is clamped too, not only later writes.
  EXPECT_EQ(controls::Gauge(Qt::red, Qt::yellow, 250).progress(), 100);
}

TEST(Gauge, FillsItsShareFromTheLeftInsideABorder) {
  controls::Gauge gauge(Qt::red, Qt::yellow, 25);
  gauge.resize(70, 25);
  const QImage picture = gauge.grab().toImage();
  // border, then 17 of the 68 inner columns red (25 % rounded to even), then yellow
  EXPECT_EQ(picture.pixelColor(0, 12), QColor(Qt::black));
  EXPECT_EQ(picture.pixelColor(69, 12), QColor(Qt::black));
  EXPECT_EQ(picture.pixelColor(35, 0), QColor(Qt::black));
  EXPECT_EQ(picture.pixelColor(35, 24), QColor(Qt::black));
  EXPECT_EQ(picture.pixelColor(1, 2), QColor(Qt::red));
  // Of 70 columns the border takes 0 and 69. Red covers 1 to 17 and yellow 18 to 68, so this pixel
  // and the next check pin the exact edge.
  EXPECT_EQ(picture.pixelColor(17, 2), QColor(Qt::red));
  EXPECT_EQ(picture.pixelColor(18, 2), QColor(Qt::yellow));
  EXPECT_EQ(picture.pixelColor(68, 2), QColor(Qt::yellow));
}

TEST(Gauge, WritesTheValueInItsMiddle) {
  controls::Gauge gauge(Qt::red, Qt::yellow, 0);
  gauge.resize(70, 25);
  const QImage empty = gauge.grab().toImage();
  // Filling and emptying again must leave no trace of the red field or the old text.
  gauge.setProgress(100);
  gauge.setProgress(0);
  EXPECT_EQ(gauge.grab().toImage(), empty);
  // the text shows as dark pixels in the middle of the yellow field
  int dark = 0;
  // Pure yellow has a lightness of 127, so the limit of 100 counts text pixels and not the field.
  for (int x = 20; x < 50; ++x)
    for (int y = 5; y < 20; ++y) dark += empty.pixelColor(x, y).lightness() < 100;
  EXPECT_GT(dark, 10);
}

}  // namespace
