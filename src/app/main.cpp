#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <cstdio>
#include <optional>

#include "app/classic_palette.h"
#include "app/command_line.h"
#include "app/display_guard.h"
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

// --help and --version answer without a display: the arguments are read by a
// QCoreApplication, which needs none, before the QApplication looks for one.
std::optional<int> answerCommandLine(int& argc, char** argv) {
  const QCoreApplication reader(argc, argv);
  const CommandLineOutcome outcome = readCommandLine(QCoreApplication::arguments());
  if (outcome.openWindow) return std::nullopt;
  std::fputs(outcome.output.toLocal8Bit().constData(), stdout);
  std::fputs(outcome.error.toLocal8Bit().constData(), stderr);
  return outcome.exitStatus;
}

}  // namespace

int main(int argc, char** argv) {
  if (const std::optional<int> status = answerCommandLine(argc, argv)) return *status;
  // X11 takes the window's class from the application name and Wayland its
  // app_id from the desktop file name: the desktop entry names both
  QApplication::setApplicationName(QString::fromLatin1(kProgramName));
  QApplication::setDesktopFileName(QStringLiteral("pl.korvel.merenka_w_gazach"));
  std::optional<DisplayGuard> guard(std::in_place);
  QApplication app(argc, argv);
  guard.reset();
  installDesktopTranslations();
  load_tahoma();
  useClassicPalette();
  TForm1 Form1;
  return QApplication::exec();
}
