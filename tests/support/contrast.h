// Contrast as WCAG 2 measures it, read from the pixels a widget paints.
#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <cmath>

/// WCAG 2 relative luminance, 0 (black) to 1 (white).
inline double luminance(const QColor& colour) {
  auto linear = [](double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}

/// WCAG 2 contrast ratio, 1 to 21.
inline double contrast(const QColor& a, const QColor& b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

/// How many pixels of two pictures of one size differ from each other by `ratio` or more.
inline int pixelsChangedBy(const QImage& before, const QImage& after, double ratio) {
  int changed = 0;
  for (int y = 0; y < before.height(); ++y) {
    for (int x = 0; x < before.width(); ++x) {
      changed += contrast(before.pixelColor(x, y), after.pixelColor(x, y)) >= ratio;
    }
  }
  return changed;
}

/// The length of the outline of a `size` control, pixels.
inline int outlineLength(QSize size) { return 2 * (size.width() + size.height()); }

/// A text's colour and the background behind it, as they appear in a picture of it.
struct TextColours {
  QColor ink;
  QColor background;
  double ratio() const { return contrast(ink, background); }
};

/// The background is the commonest colour; the ink is the pixel that stands out from it most, on
/// the side (darker or lighter) where most of the pixels that stand out lie: smoothing greys the
/// glyphs' edges, and a style may light the text's surroundings.
inline TextColours textColours(const QImage& picture) {
  QHash<QRgb, int> counts;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) ++counts[picture.pixel(x, y)];
  }
  QRgb background = 0;
  int most = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (it.value() <= most) continue;
    background = it.key();
    most = it.value();
  }
  // per side: how many pixels stand out, and the one that stands out most
  const QColor paper(background);
  int darker = 0, lighter = 0;
  QColor darkest = paper, lightest = paper;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    const QColor colour(it.key());
    if (contrast(colour, paper) < 1.2) continue;
    const bool dark = luminance(colour) < luminance(paper);
    (dark ? darker : lighter) += it.value();
    QColor& extreme = dark ? darkest : lightest;
    if (contrast(colour, paper) > contrast(extreme, paper)) extreme = colour;
  }
  const QColor ink = darker >= lighter ? darkest : lightest;
  return {ink, paper};
}

/// The text colours of `rect` of `widget` as it paints itself.
inline TextColours textColours(QWidget* widget, const QRect& rect) {
  return textColours(widget->grab(rect).toImage());
}
