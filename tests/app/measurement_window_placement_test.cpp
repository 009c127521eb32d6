// Where the measurement window opens, on screens of three widths side by side (the offscreen
// platform configured by three_screens.json): beside the main window where there is room; where
// neither side has room but the screen holds both, beside it after the main window moves over;
// on a screen too small for both, inside the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>

#include "app/unit1.h"

namespace {

struct Screen {
  const char* name;
  bool mainStays;  // the main window keeps its place
};
void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

class MeasurementWindowPlacement : public testing::TestWithParam<Screen> {};

TEST_P(MeasurementWindowPlacement, BesideTheMainWindowWhereTheScreenHoldsBoth) {
  QScreen* screen = nullptr;
  for (QScreen* candidate : QGuiApplication::screens()) {
    if (candidate->name() == QLatin1String(GetParam().name)) screen = candidate;
  }
  ASSERT_NE(screen, nullptr) << "run with QT_QPA_PLATFORM=offscreen:configfile=three_screens.json";
  const QRect room = screen->availableGeometry();
  TForm1 form(nullptr, {11});
  form.setScreen(screen);
  form.move(room.center() - form.rect().center());
  const QRect before = form.frameGeometry();
  form.Wykresmieszania1->trigger();
  const QRect main = form.frameGeometry();
  const QRect measurements = form.measurementWindow()->frameGeometry();
  const auto text = [](const QRect& r) {
    return std::to_string(r.left()) + ".." + std::to_string(r.right()) + " x " +
           std::to_string(r.top()) + ".." + std::to_string(r.bottom());
  };
  const std::string where = "screen " + text(room) + ", main window " + text(main) +
                            ", measurement window " + text(measurements);

  EXPECT_TRUE(room.contains(main)) << where;
  EXPECT_TRUE(room.contains(measurements)) << where;
  EXPECT_EQ(main == before, GetParam().mainStays) << where;
  if (main.width() + layout::measurements::kGap + measurements.width() <= room.width()) {
    EXPECT_FALSE(main.intersects(measurements)) << where;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, MeasurementWindowPlacement,
                         testing::Values(Screen{"wide", true}, Screen{"projector", false},
                                         Screen{"small", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
