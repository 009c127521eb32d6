#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <cstdio>

#include "app/classic_palette.h"
#include "app/translation.h"
#include "app/unit1.h"

namespace {

// Tahoma's metric-compatible face ships with Debian's Wine fonts; it is used
// when present, and fontconfig's substitute otherwise.
void load_tahoma() {
  for (const char* path :
       {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
    if (QFile::exists(QString::fromLatin1(path))) QFontDatabase::addApplicationFont(path);
  }
}

// Qt aborts with a terse message when it finds no display; say plainly why
// the window cannot open instead.
bool display_available() {
  return !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char** argv) {
  if (!display_available()) {
    std::fputs(
        "merenka-w-gazach: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
        "The program needs a graphical desktop; start it from a desktop session, or under\n"
        "a virtual display such as: xvfb-run merenka-w-gazach\n",
        stderr);
    return 1;
  }
  QApplication app(argc, argv);
  installDesktopTranslations();
  QApplication::setApplicationName(QStringLiteral("Merenka w gazach"));
  QApplication::setDesktopFileName(QStringLiteral("pl.korvel.MerenkaWGazach"));
  load_tahoma();
  useClassicPalette();
  TForm1 Form1;
  return QApplication::exec();
}
