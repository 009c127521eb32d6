// The desktop styles the program is tested in, each set up as the program sets it up.
#pragma once

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <string>
#include <vector>

#include "app/classic_palette.h"

/// While it lives, the application runs in the style named (or, for "default", in the one it
/// started with) as the program starts in it: with the classic palette, and Fusion in place of a
/// style that paints in colours of its own. It puts back the style and palette it found.
class ProgramStyle {
 public:
  explicit ProgramStyle(const std::string& style)
      : previous_(QApplication::style()->name()), palette_(QApplication::palette()) {
    if (style != "default") QApplication::setStyle(QString::fromStdString(style));
    useClassicPalette();
  }
  ~ProgramStyle() {
    QApplication::setStyle(previous_);
    QApplication::setPalette(palette_);
  }
  ProgramStyle(const ProgramStyle&) = delete;
  ProgramStyle& operator=(const ProgramStyle&) = delete;

 private:
  QString previous_;
  QPalette palette_;
};

/// The styles a teacher's desktop may give the program: the default one, Qt's own two, and the
/// light and dark Adwaita where they are installed.
inline std::vector<std::string> programStyles() {
  std::vector<std::string> styles{"default", "Fusion", "Windows"};
  for (const char* style : {"Adwaita", "Adwaita-Dark"}) {
    if (QStyleFactory::keys().contains(style)) styles.push_back(style);
  }
  return styles;
}

/// A test name made of a style's name.
inline std::string styleTestName(const std::string& style) {
  std::string name;
  for (char c : style) {
    if (c != '-') name += c;
  }
  return name;
}
