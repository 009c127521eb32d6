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

// --help, --version and mistakes in the arguments answer without a display: a
// QCoreApplication, which needs none, reads them in the desktop's language, or in the one
// --language names, once it is known. The guard words its messages while the same
// translators stand, since the QApplication it watches fails before any could be installed
// there.
CommandLineOutcome readArguments(int& argc, char** argv, std::optional<DisplayGuard>& guard) {
  const QCoreApplication reader(argc, argv);
  installDesktopTranslations();
  CommandLineOutcome outcome = readCommandLine(QCoreApplication::arguments());
  if (!outcome.language.isEmpty()) {
    installTranslations(outcome.language);
    outcome = readCommandLine(QCoreApplication::arguments());
  }
  if (outcome.openWindow) guard.emplace(QCoreApplication::arguments());
  return outcome;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<DisplayGuard> guard;
  const CommandLineOutcome arguments = readArguments(argc, argv, guard);
  if (!arguments.openWindow) {
    std::fputs(arguments.output.toLocal8Bit().constData(), stdout);
    std::fputs(arguments.error.toLocal8Bit().constData(), stderr);
    return arguments.exitStatus;
  }
  // X11 takes the window's class from the application name and Wayland its
  // app_id from the desktop file name: the desktop entry names both
  QApplication::setApplicationName(QString::fromLatin1(kProgramName));
  QApplication::setDesktopFileName(QStringLiteral("pl.korvel.merenka_w_gazach"));
  QApplication app(argc, argv);
  guard.reset();
  if (arguments.language.isEmpty()) {
    installDesktopTranslations();
  } else {
    installTranslations(arguments.language);
  }
  load_tahoma();
  useClassicPalette();
  TForm1 Form1(nullptr, arguments.settings);
  return QApplication::exec();
}
