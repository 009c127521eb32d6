#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include "app/translation.h"
#include "run_control/seed.h"

const char kProgramVersion[] = MERENKA_VERSION;

CommandLineOutcome readCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  // help2man turns this text into the manual page's description, one page per language
  parser.setApplicationDescription(QCoreApplication::translate(
      "CommandLine",
      "Merenka w gazach: dwa gazy przenikające się nawzajem, cząsteczka po cząsteczce.\n"
      "Czerwony i żółty gaz wypełniają dwie połowy naczynia; „Start” usuwa przegrodę,\n"
      "dwa wskaźniki pokazują postęp mieszania w lewej połowie, a histogram porównuje\n"
      "prędkości cząsteczek z rozkładem Maxwella. Program używa języka pulpitu, jeśli\n"
      "ma na niego tłumaczenie, a w pozostałych przypadkach polskiego; --language\n"
      "wybiera inny. Okno wymaga graficznego pulpitu."));
  // declared here rather than by addHelpOption, which also offers --help-all
  const QCommandLineOption help(
      {"h", "help"},
      QCoreApplication::translate("CommandLine", "Wyświetla tę pomoc i kończy działanie."));
  const QCommandLineOption version(
      {"v", "version"}, QCoreApplication::translate(
                            "CommandLine", "Wyświetla informacje o wersji i kończy działanie."));
  const QCommandLineOption seed(
      "seed",
      QCoreApplication::translate(
          "CommandLine",
          "Zasiewa generator liczb losowych liczbą N, całkowitą od 0 do 4294967295. Przy tym "
          "samym N te same ustawienia i te same polecenia dają ten sam eksperyment: pierwsze "
          "rozmieszczenie cząstek i każde następne (po Restarcie, zmianie temperatury lub "
          "liczby cząstek) jest losowane z generatora zasianego liczbą N, a nie zegarem."),
      QStringLiteral("N"));
  const QString codes = languageCodes();
  const QCommandLineOption language(
      "language",
      QCoreApplication::translate(
          "CommandLine",
          "Pokazuje program w języku o kodzie KOD zamiast w języku pulpitu; kody: %1.")
          .arg(codes),
      //: the value of --language, as --help names it
      QCoreApplication::translate("CommandLine", "KOD"));
  parser.addOption(help);
  parser.addOption(version);
  parser.addOption(seed);
  parser.addOption(language);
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
    outcome.error =
        QCoreApplication::translate("CommandLine",
                                    "%1: %2\nPolecenie „%1 --help” wyświetli więcej informacji.\n")
            .arg(QString::fromLatin1(kProgramName), what);
    return outcome;
  };
  if (!parser.parse(arguments)) return mistake(parser.errorText());
  if (!parser.positionalArguments().isEmpty()) {
    return mistake(QCoreApplication::translate("CommandLine", "nieoczekiwany argument „%1”.")
                       .arg(parser.positionalArguments().first()));
  }
  for (const QString& text : parser.values(seed)) {
    outcome.seed = run::parse_seed(text.toStdString());
    if (!outcome.seed) {
      return mistake(
          QCoreApplication::translate(
              "CommandLine",
              "ziarno „%1” nie jest liczbą całkowitą od 0 do 4294967295 zapisaną samymi cyframi.")
              .arg(text));
    }
  }
  for (const QString& code : parser.values(language)) {
    const std::optional<QString> offered = offeredLanguage(code);
    if (!offered) {
      return mistake(QCoreApplication::translate(
                         "CommandLine", "program nie zna języka „%1”; kody języków, które zna: %2.")
                         .arg(code, codes));
    }
    outcome.language = *offered;
  }
  if (parser.isSet(help)) {
    outcome.openWindow = false;
    // Qt's Polish usage line, "Sposób użycia:", is not one help2man knows ("Użycie:",
    // "Składnia:"): the manual page would lose its synopsis, so the line is the program's own
    const QString qtHelp = parser.helpText();
    outcome.output = QCoreApplication::translate("CommandLine", "Użycie: %1 [opcje]")
                         .arg(arguments.value(0, QString::fromLatin1(kProgramName))) +
                     qtHelp.mid(qtHelp.indexOf(u'\n'));
  } else if (parser.isSet(version)) {
    outcome.openWindow = false;
    // the licence is the author's own terms; --version states them, as GNU programs do
    outcome.output =
        QString("%1 %2\n%3\n")
            .arg(QString::fromLatin1(kProgramName), QString::fromLatin1(kProgramVersion),
                 QCoreApplication::translate(
                     "CommandLine",
                     "Copyright (C) KORVEL.\n"
                     "Freeware: program jest bezpłatny i wolno go przekazywać innym wyłącznie\n"
                     "w niezmienionej postaci."));
  }
  return outcome;
}
