/*
 * Checks that a dialog prepared by setUpInfoWindow opens in the middle of the screen, although its
 * owner sits near the corner.
 */
#include "app/info_window.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QScreen>

namespace {

TEST(InfoWindow, OpensCentredOnTheScreenNotOnItsOwner) {
  QWidget owner;
  owner.setGeometry(10, 10, 200, 100);
  owner.show();
  QDialog window(&owner);
  setUpInfoWindow(&window, "O programie", {300, 200}, layout::about::kFont);
  window.show();
  const QPoint screenCentre = window.screen()->availableGeometry().center();
  // Without a wide gap between the two centres, a window centred on its owner could pass too.
  ASSERT_GT((screenCentre - owner.geometry().center()).manhattanLength(), 100);
  // frames differ between desktops; one pixel covers the rounding of odd sizes
  EXPECT_LE((window.frameGeometry().center() - screenCentre).manhattanLength(), 2)
      << window.frameGeometry().center().x() << "," << window.frameGeometry().center().y();
}

}  // namespace
