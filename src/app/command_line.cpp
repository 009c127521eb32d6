#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

const char kProgramVersion[] = MERENKA_VERSION;

namespace {

// help2man turns this text into the manual page, so it is written for both
constexpr char kDescription[] =
    "Merenka w gazach: two gases diffusing into each other, molecule by molecule.\n"
    "A red and a yellow gas fill the two halves of a vessel; \"Start\" removes the\n"
    "partition, two gauges follow how the left half mixes and a histogram compares\n"
    "the speeds of the molecules with the Maxwell distribution. The window speaks\n"
    "the desktop's language where a translation exists (English), Polish otherwise,\n"
    "and needs a graphical desktop.";

// the licence is the author's own terms; --version states them, as GNU programs do
constexpr char kLicence[] =
    "Copyright (C) KORVEL.\n"
    "Freeware: the program is free of charge and may be passed on only unchanged.";

}  // namespace

CommandLineOutcome readCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QString::fromUtf8(kDescription));
  // declared here rather than by addHelpOption, which also offers --help-all
  const QCommandLineOption help({"h", "help"}, "Display this help and exit.");
  const QCommandLineOption version({"v", "version"}, "Display version information and exit.");
  parser.addOption(help);
  parser.addOption(version);
  // Qt's own options, such as -style Fusion, are left for the QApplication to read
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  for (const char* flag : {"reverse", "nograb", "dograb", "sync"}) {
    QCommandLineOption option(QString::fromLatin1(flag));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* setting :
       {"style", "stylesheet", "platform", "platformpluginpath", "platformtheme", "plugin",
        "qwindowgeometry", "qwindowtitle", "qwindowicon", "display", "geometry", "session"}) {
    QCommandLineOption option(QString::fromLatin1(setting), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }

  CommandLineOutcome outcome;
  const auto mistake = [&](const QString& what) {
    outcome.openWindow = false;
    outcome.exitStatus = 2;
    outcome.error = QString("%1: %2\nTry '%1 --help' for more information.\n")
                        .arg(QString::fromLatin1(kProgramName), what);
    return outcome;
  };
  if (!parser.parse(arguments)) return mistake(parser.errorText());
  if (!parser.positionalArguments().isEmpty()) {
    return mistake(QString("unexpected argument '%1'.").arg(parser.positionalArguments().first()));
  }
  if (parser.isSet(help)) {
    outcome.openWindow = false;
    outcome.output = parser.helpText();
  } else if (parser.isSet(version)) {
    outcome.openWindow = false;
    outcome.output = QString("%1 %2\n%3\n")
                         .arg(QString::fromLatin1(kProgramName),
                              QString::fromLatin1(kProgramVersion), QString::fromUtf8(kLicence));
  }
  return outcome;
}
