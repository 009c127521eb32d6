// The page's styles that come from the windows' layout (layout/windows.h): the places, sizes,
// fonts and colours the page shares with the desktop's windows, as CSS, which make_page.mjs puts
// into the page before its own styles. The page's own look (its menu bar, its title bars, its
// narrow layout for a phone) stays in page.html.
#pragma once

#include <string>

#include "drawing/colors.h"

namespace web {

/// `colour` as CSS: "#rrggbb".
std::string css_colour(drawing::Color colour);

/// The rules, one a line, and custom properties of :root for what the page's own styles and
/// script measure by: --face, --window-width, --client-height, --info-width and --info-height
/// (the larger information window's client area).
std::string layout_css();

}  // namespace web
