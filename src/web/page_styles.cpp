/*
 * Builds a style sheet as one string out of the layout's constants. Small helpers turn a length,
 * font, place, size or colour into CSS declarations without a closing semicolon; rule() joins such
 * pieces into one line and appends it to the string that layout_css() carries from its first rule
 * to its last. Nothing is kept between calls, so the text depends on the constants alone. General
 * class rules set what the two information windows share, and the rules under #about and
 * #description add what differs.
 */
#include "web/page_styles.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string_view>

#include "gas/gases.h"
#include "layout/windows.h"

namespace web {

namespace {

std::string px(int pixels) { return std::to_string(pixels) + "px"; }

// the font, the face followed by the faces a browser shows where the computer lacks it: the
// page's own property named after the face, --tahoma or --times-new-roman
std::string font(const layout::Font& font) {
  // A bold 13 pixel Times New Roman gives font:bold 13px "Times New Roman",var(--times-new-roman).
  // The font shorthand also resets line-height, so a rule that sets both must put line-height
  // after the font, as #clock does.
  std::string css = "font:";
  if (font.bold) css += "bold ";
  css += px(font.pixels) + ' ';
  std::string property = "--";
  for (const char c : font.face) {
    // tolower is undefined for a negative value other than EOF, and a plain char may be signed,
    // hence the cast to unsigned char first.
    property += c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  const bool quoted = font.face.find(' ') != std::string_view::npos;
  css += quoted ? '"' + std::string(font.face) + '"' : std::string(font.face);
  return css + ",var(" + property + ')';
}

// left and top act only on a positioned element, and no rule built here sets position: that is
// left to the page's own styles.
std::string place(layout::Point point) {
  return "left:" + px(point.left) + ";top:" + px(point.top);
}

std::string size(layout::Size size) {
  return "width:" + px(size.width) + ";height:" + px(size.height);
}

std::string box(const layout::Rect& rect) { return place(rect.place()) + ';' + size(rect.size()); }

// the banner at `at` in a window of `client`, cut by the window's edges as on the desktop: a box
// of the part shown, the picture moved inside it
std::string banner(layout::Point at, layout::Size client) {
  // With at.top -10, a banner 60 high and a client 40 high, top is 0 and bottom is min(50, 40) =
  // 40: the box is 40px high and the picture moves by -10px, hiding its first ten rows. From
  // at.top 0 upwards the shift is 0. The banner must overlap the client's height, or the
  // difference is not positive. The left edge passes through uncut.
  const int top = std::max(at.top, 0);
  const int bottom = std::min(at.top + layout::info_window::kBanner.height, client.height);
  return place({at.left, top}) + ";height:" + px(bottom - top) + ";object-position:" + px(0) + ' ' +
         px(at.top - top);
}

std::string colour(drawing::Color c) { return "color:" + css_colour(c); }

std::string background(drawing::Color c) { return "background:" + css_colour(c); }

// A part may hold several declarations, as box() returns, since semicolons go only between parts.
// An empty list would still give a valid, empty rule.
void rule(std::string& css, std::string_view selector, std::initializer_list<std::string> parts) {
  css += selector;
  css += '{';
  bool first = true;
  for (const std::string& part : parts) {
    if (!first) css += ';';
    first = false;
    css += part;
  }
  css += "}\n";
}

}  // namespace

std::string css_colour(drawing::Color c) {
  constexpr char kHex[] = "0123456789abcdef";
  std::string css = "#";
  // Takes four bits at a time from the highest digit of red down to the lowest of blue: 0xff1a2b3c
  // gives #1a2b3c. The top eight bits are never read.
  for (const int shift : {20, 16, 12, 8, 4, 0}) css += kHex[(c >> shift) & 0xf];
  return css;
}

std::string layout_css() {
  namespace main = layout::main_window;
  namespace info = layout::info_window;
  namespace about = layout::about;
  namespace description = layout::description;
  // Width and height are compared separately, so the result may match neither window: 300 by 200
  // and 250 by 260 give 300 by 260.
  const layout::Size info_size{std::max(about::kClient.width, description::kClient.width),
                               std::max(about::kClient.height, description::kClient.height)};
  std::string css;
  rule(css, ":root",
       {"--face:" + css_colour(layout::kFace), "--window-width:" + px(main::kClient.width),
        "--client-height:" + px(main::kClient.height), "--info-width:" + px(info_size.width),
        "--info-height:" + px(info_size.height)});
  rule(css, "body", {font(main::kFont)});
  rule(css, ".client", {size(main::kClient)});
  rule(css, "#vessel", {box(main::kVessel)});
  rule(css, "#speeds", {box(main::kSpeeds)});
  rule(css, "#strip-left", {box(main::kStripLeft), background(main::kStrip)});
  rule(css, "#strip-right", {box(main::kStripRight), background(main::kStrip)});
  rule(css, "#gauge1", {box(main::kGauge1), background(main::kGaugeBack)});
  rule(css, "#gauge2", {box(main::kGauge2), background(main::kGaugeBack)});
  // a gauge's value in the middle of the room inside its frame
  rule(css, ".gauge", {"border:" + px(main::kFrame) + " solid #000"});
  // The frame is taken off twice, for top and bottom: a gauge 22 high with a frame of 1 leaves
  // 20px. Both gauges share this rule, so it centres the second one's value only while their
  // heights are equal.
  rule(css, ".gauge .value", {"line-height:" + px(main::kGauge1.height - 2 * main::kFrame)});
  rule(css, ".gauge .fill", {background(main::kGaugeFill)});
  rule(css, "#speeds-caption", {place(main::kSpeedsCaption)});
  rule(css, "#temperature", {box(main::kTemperature)});
  const std::string thumb =
      size({main::kTemperatureThumbWidth, main::kTemperature.height - 2 * main::kFrame});
  // The thumb's size is written in two rules because a browser drops a whole rule when its
  // selector list holds a pseudo-element it does not know.
  rule(css, "#temperature::-webkit-slider-thumb", {thumb});
  rule(css, "#temperature::-moz-range-thumb", {thumb});
  rule(css, "#temperature-caption", {place(main::kTemperatureCaption)});
  rule(css, "#tmin", {place(main::kTmin)});
  rule(css, "#tmax", {place(main::kTmax)});
  rule(css, "#particles", {box(main::kParticles)});
  for (std::size_t choice = 0; choice < std::size(gas::kParticleCounts); ++choice) {
    // Choices count from 0 but nth-of-type from 1: with a first top of 10 and a step of 20, choice
    // 1 is the second label, at 30px. The labels must therefore stand in the order of
    // kParticleCounts.
    const int step = static_cast<int>(choice) * main::kParticleChoiceStep;
    rule(css, "#particles label:nth-of-type(" + std::to_string(choice + 1) + ')',
         {place({main::kFirstParticleChoice.left, main::kFirstParticleChoice.top + step})});
  }
  // the clock's text stands in the middle of its box, as the desktop's does
  rule(css, "#clock",
       {box(main::kClock), font(main::kClockFont), colour(main::kClockColour),
        "line-height:" + px(main::kClock.height)});

  // Width alone is common to both banners; their place and visible height come from banner() in
  // each window's own rule.
  rule(css, ".banner", {"width:" + px(info::kBanner.width)});
  rule(css, ".ok", {size(info::kOk)});
  // the page's other buttons as large as OK, or wider for their caption
  rule(css, "#measurements button, #repeat button",
       {"min-width:" + px(info::kOk.width), "height:" + px(info::kOk.height)});
  rule(css, ".korvel", {font(info::kKorvelFont), colour(info::kKorvelColour)});
  rule(css, ".name", {font(info::kNameFont), colour(info::kNameColour)});
  rule(css, ".small", {font(info::kSmallFont)});
  rule(css, ".freeware", {colour(info::kFreewareColour)});
  rule(css, ".blue", {colour(info::mark_colour(text::Mark::Blue))});
  rule(css, ".yellow", {colour(info::mark_colour(text::Mark::Yellow))});
  rule(css, ".red", {colour(info::mark_colour(text::Mark::Red))});
  rule(css, ".address", {colour(info::mark_colour(text::Mark::Link))});

  // Text in the window inherits this font unless a rule such as .korvel or .name gives it another.
  rule(css, "#about", {font(about::kFont)});
  rule(css, "#about .body", {size(about::kClient)});
  rule(css, "#about .banner", {banner(about::kBanner, about::kClient)});
  rule(css, "#about .ok", {place(about::kOk)});
  rule(css, "#terms", {box(about::kTerms)});
  rule(css, "#about .korvel", {place(about::kKorvel)});
  rule(css, "#about .name", {place(about::kName)});
  rule(css, "#about .freeware", {place(about::kFreeware)});
  rule(css, "#about .copyright", {place(about::kCopyright)});

  rule(css, "#description", {font(description::kFont)});
  rule(css, "#description .body", {size(description::kClient)});
  rule(css, "#description .banner", {banner(description::kBanner, description::kClient)});
  rule(css, "#description .ok", {place(description::kOk)});
  rule(css, "#story", {box(description::kStory), font(description::kStoryFont)});
  rule(css, "#description .korvel", {place(description::kKorvel)});
  rule(css, "#description .name", {place(description::kName)});
  rule(css, "#description .freeware",
       {place(description::kFreeware), font(description::kFreewareFont)});
  rule(css, "#web-link", {place(description::kLink)});
  rule(css, "#description .copyright", {place(description::kCopyright)});

  // Puts the measurements to the right of the main window: a client 500 wide and a gap of 16 give
  // 516px.
  rule(css, "#measurements", {"left:" + px(main::kClient.width + layout::measurements::kGap)});
  // The two numbers are a ratio and take no unit; the plot keeps its proportions at whatever width
  // it is given.
  rule(css, "#plot",
       {"aspect-ratio:" + std::to_string(layout::measurements::kPlot.width) + '/' +
        std::to_string(layout::measurements::kPlot.height)});
  return css;
}

}  // namespace web
