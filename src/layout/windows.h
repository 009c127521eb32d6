// The windows' places, sizes, fonts and colours, written once: the desktop lays its windows out
// by them, and the page's styles are made from them (see web/page_styles.h). Pixels of a
// window's client area, from its top left corner.
#pragma once

#include <string_view>

#include "drawing/colors.h"
#include "gas/gases.h"
#include "measuring/plot.h"
#include "text/marked_text.h"
#include "views/box_view.h"
#include "views/speed_view.h"

namespace layout {

struct Point {
  int left, top;
};

struct Size {
  int width, height;
};

struct Rect {
  int left, top, width, height;
  constexpr Point place() const { return {left, top}; }
  constexpr Size size() const { return {width, height}; }
};

/// A font by its face's name and its characters' height in pixels.
struct Font {
  std::string_view face;
  int pixels;
  bool bold;
};

/// The light grey face of every window, and where the pictures meet it.
inline constexpr drawing::Color kFace = drawing::rgb(239, 239, 239);

/// The main window.
namespace main_window {
inline constexpr Size kClient{634, 355};
inline constexpr Font kFont{"Tahoma", 11, false};
inline constexpr Rect kVessel{4, 28, gas::kBoxWidth, gas::kBoxHeight};
inline constexpr Rect kSpeeds{490, 39, views::kSpeedWidth, views::kSpeedHeight};
/// The grey strips the halves' gauges stand on; the left one lies over the right one.
inline constexpr Rect kStripLeft{4, 270, 239, 33};
inline constexpr Rect kStripRight{246, 270, 239, 33};
inline constexpr drawing::Color kStrip = drawing::clGray;
/// The red gas's and the yellow gas's gauges; each fills with red over yellow.
inline constexpr Rect kGauge1{85, 274, 70, 25};
inline constexpr Rect kGauge2{325, 274, 70, 25};
/// The frame of a gauge and of the temperature scroll bar, pixels.
inline constexpr int kFrame = 1;
inline constexpr drawing::Color kGaugeFill = views::gas_colour(gas::Gas::kRed);
inline constexpr drawing::Color kGaugeBack = views::gas_colour(gas::Gas::kYellow);
inline constexpr Point kSpeedsCaption{518, 24};
inline constexpr Rect kTemperature{490, 175, 137, 17};
/// The width of the temperature scroll bar's thumb, as the desktop's style draws it; it fills the
/// bar's height inside its frame.
inline constexpr int kTemperatureThumbWidth = 26;
inline constexpr Point kTemperatureCaption{526, 159};
inline constexpr Point kTmin{492, 198};
inline constexpr Point kTmax{600, 198};
inline constexpr Rect kParticles{518, 230, 84, 73};
/// Where the group box of the particles' number shows its first choice, and how far below each
/// the next one stands.
inline constexpr Point kFirstParticleChoice{11, 24};
inline constexpr int kParticleChoiceStep = 22;
inline constexpr Rect kClock{234, 312, 48, 21};
inline constexpr Font kClockFont{"Tahoma", 14, true};
inline constexpr drawing::Color kClockColour = drawing::clBlack;
}  // namespace main_window

/// What both information windows have: the banner down their left edge, the OK button, the
/// captions' fonts and colours, the colours of the Description's marked words.
namespace info_window {
/// The banner picture's size; a window cuts it where it ends.
inline constexpr Size kBanner{54, 285};
inline constexpr Size kOk{75, 25};
inline constexpr Font kKorvelFont{"Verdana", 22, true};
inline constexpr drawing::Color kKorvelColour = drawing::rgb(128, 0, 0);
inline constexpr Font kNameFont{"Verdana", 12, true};
inline constexpr drawing::Color kNameColour = drawing::clBlue;
inline constexpr Font kSmallFont{"Arial", 11, false};
inline constexpr drawing::Color kFreewareColour = drawing::clRed;

/// The colour of a run of the Description's text with `mark`; a link is underlined too.
constexpr drawing::Color mark_colour(text::Mark mark) {
  switch (mark) {
    case text::Mark::Blue:
    case text::Mark::Link:
      return drawing::clBlue;
    case text::Mark::Yellow:
      return drawing::clYellow;
    case text::Mark::Red:
      return drawing::clRed;
    case text::Mark::None:
      break;
  }
  return drawing::clBlack;
}
}  // namespace info_window

/// The About window.
namespace about {
inline constexpr Size kClient{396, 265};
/// Its default font, the OK button's caption among others.
inline constexpr Font kFont{"MS Sans Serif", 9, false};
inline constexpr Point kBanner{0, 0};
inline constexpr Point kOk{175, 233};
inline constexpr Rect kTerms{79, 80, 309, 147};
inline constexpr Point kKorvel{293, 44};
inline constexpr Point kName{79, 56};
inline constexpr Point kFreeware{79, 244};
inline constexpr Point kCopyright{264, 243};
}  // namespace about

/// The Description window.
namespace description {
inline constexpr Size kClient{421, 317};
/// Its default font, the OK button's caption among others.
inline constexpr Font kFont{"MS Sans Serif", 11, false};
inline constexpr Point kOk{199, 284};
inline constexpr Point kBanner{0, -3};
inline constexpr Rect kStory{60, 53, 353, 204};
/// The text's font; the desktop sets it in points as well, the nearest to these pixels at 96
/// pixels an inch.
inline constexpr Font kStoryFont{"Times New Roman", 13, false};
inline constexpr Point kKorvel{288, 17};
inline constexpr Point kName{60, 29};
inline constexpr Point kFreeware{56, 263};
inline constexpr Font kFreewareFont{"Arial", 10, false};
inline constexpr Point kLink{8, 295};
inline constexpr Point kCopyright{284, 295};
}  // namespace description

/// The measurement window, beside the main one.
namespace measurements {
/// Pixels between the main window and the measurement window.
inline constexpr int kGap = 8;
inline constexpr Size kPlot{measuring::kPlotWidth, measuring::kPlotHeight};
}  // namespace measurements

}  // namespace layout
