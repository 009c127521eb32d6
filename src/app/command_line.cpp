/*
 * Turns the program's arguments into a CommandLineOutcome, and a run's settings back into a
 * command that repeats it. Reading goes in a fixed order: the options are declared, the arguments
 * parsed, unknown options and stray words refused, the values checked one by one, and only then
 * help or version answered. The first mistake ends the reading with a message and a failing exit
 * status. Texts are translated as they are built, so a translator has to be installed before the
 * call for them to appear in its language; the language chosen by the option is only recorded in
 * the outcome.
 */
#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include "app/qt_catalog.h"
#include "app/translation.h"
#include "text/quoted.h"

// MERENKA_VERSION has to expand to a string literal, since it initialises a char array.
const char kProgramVersion[] = MERENKA_VERSION;

namespace {

// the option that chooses the language; the page's address names it "lang"
const QString kLanguageOption = QStringLiteral("language");

// The length is passed along because a string_view need not end in a null character.
QString latin1(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// a value as a message quotes it: shortened, its control characters shown as such
QString quoted(const QString& value) {
  return QString::fromStdString(text::quoted_value(value.toStdString()));
}

}  // namespace

// Expects the program's name as the first argument, as QCommandLineParser::parse does; it is
// skipped in parsing and shown again in the usage line.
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
  // The last argument, the value's name, is what makes this option take a value; without it the
  // parser would treat the option as a switch and leave the number behind as a stray word.
  const QCommandLineOption seed(
      latin1(run::kSeedName),
      QCoreApplication::translate(
          "CommandLine",
          "Zasiewa generator liczb losowych liczbą N, całkowitą od 0 do %1. Każde "
          "rozmieszczenie cząstek, pierwsze i każde następne (po Restarcie, zmianie "
          "temperatury lub liczby cząstek), jest losowane z generatora zasianego liczbą N, a "
          "nie zegarem, i od niego zaczyna się każdy przebieg: przy tym samym N i tych samych "
          "ustawieniach każdy Start daje ten sam przebieg. Bez tej opcji każde rozmieszczenie "
          "ma ziarno wylosowane z zegara, które pokazuje tabela pomiarów i polecenie "
          "„Powtórz to doświadczenie”.")
          .arg(run::kMaxSeed),
      QStringLiteral("N"));
  const QCommandLineOption temperature(
      latin1(run::kTemperatureName),
      QCoreApplication::translate(
          "CommandLine",
          "Zaczyna w temperaturze T, liczbie całkowitej od %1 do %2 (bez tej "
          "opcji %3), jak ustawiona suwakiem przed Startem.")
          .arg(run::kMinTemperature)
          .arg(run::kMaxTemperature)
          .arg(run::kStartTemperature),
      QStringLiteral("T"));
  // Shared by the option's description and the message that refuses a wrong count, so that both
  // list the same choices.
  const QString counts = QString::fromStdString(run::particle_counts_text(QtCatalog()));
  // The default shown is looked up through a default-built StartSettings, so the help follows when
  // that default changes. particle_choice is an index into kParticleCounts, not a count.
  const QCommandLineOption particles(
      latin1(run::kParticlesName),
      QCoreApplication::translate("CommandLine",
                                  "Zaczyna z LICZBĄ cząstek: %1; bez tej opcji z %2.")
          .arg(counts, QString::number(gas::kParticleCounts[run::StartSettings{}.particle_choice])),
      //: the value of --particles, as --help names it
      QCoreApplication::translate("CommandLine", "LICZBA"));
  const QString formulas = QString::fromStdString(run::gas_formulas_text());
  const QString helium = latin1(gas::kSpecies[0].formula);
  //: the value of --red and --yellow, as --help names it
  const QString gasValue = QCoreApplication::translate("CommandLine", "GAZ");
  // Both gas options differ only in name and description. Each description must hold %1 for the
  // list of formulas and %2 for the default gas, which are filled in here in one step.
  const auto gasOption = [&](std::string_view name, const QString& description) {
    return QCommandLineOption(latin1(name), description.arg(formulas, helium), gasValue);
  };
  const QCommandLineOption red =
      gasOption(run::kRedName,
                QCoreApplication::translate("CommandLine",
                                            "Czerwony gaz, w lewej połowie naczynia: GAZ, jeden z "
                                            "tych: %1 (bez tej opcji %2)."));
  const QCommandLineOption yellow =
      gasOption(run::kYellowName,
                QCoreApplication::translate("CommandLine",
                                            "Żółty gaz, w prawej połowie naczynia: GAZ, jeden z "
                                            "tych: %1 (bez tej opcji %2)."));
  // A switch, as it names no value: a word such as "on" written after it counts as a positional
  // argument and is refused below.
  const QCommandLineOption sound(
      latin1(run::kSoundName),
      QCoreApplication::translate(
          "CommandLine",
          "Zaczyna z włączonym dźwiękiem (Widok → Dźwięk): każdy gaz ma swój ton, słyszany z "
          "tej strony, po której są jego cząsteczki, a zderzenia śledzonej cząsteczki "
          "stukają."));
  const QString codes = languageCodes();
  const QCommandLineOption language(
      kLanguageOption,
      QCoreApplication::translate(
          "CommandLine",
          "Pokazuje program w języku o kodzie KOD zamiast w języku pulpitu; kody: %1.")
          .arg(codes),
      //: the value of --language, as --help names it
      QCoreApplication::translate("CommandLine", "KOD"));
  // The help lists the options in the order they are added here.
  parser.addOption(help);
  parser.addOption(version);
  parser.addOption(seed);
  parser.addOption(temperature);
  parser.addOption(particles);
  parser.addOption(red);
  parser.addOption(yellow);
  parser.addOption(sound);
  parser.addOption(language);
  // Qt's own options, such as -style Fusion, are left for the QApplication to read
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  // Qt's switches are declared only so that parsing accepts them; undeclared, they would be
  // reported as unknown options. Their presence is not looked at here.
  for (const char* flag : {"reverse", "nograb", "dograb", "sync"}) {
    QCommandLineOption option(QString::fromLatin1(flag));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  // These take a value, so the parser consumes the word after them. Were they declared as
  // switches, the "Fusion" of "-style Fusion" would be left over and refused as an unexpected
  // argument.
  for (const char* setting :
       {"style", "stylesheet", "platform", "platformpluginpath", "platformtheme", "plugin",
        "qwindowgeometry", "qwindowtitle", "qwindowicon", "display", "geometry", "session"}) {
    QCommandLineOption option(QString::fromLatin1(setting), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }

  CommandLineOutcome outcome;
  // every message fills its placeholders in one step: a value quoted in it may hold "%1" itself
  const auto mistake = [&](const QString& what) {
    // Works on the shared outcome and returns a copy of it, so settings read before the mistake
    // are still in it; callers go by openWindow.
    outcome.openWindow = false;
    outcome.exitStatus = 2;
    outcome.error =
        QCoreApplication::translate("CommandLine",
                                    "%1: %2\nPolecenie „%1 --help” wyświetli więcej informacji.\n")
            .arg(QString::fromLatin1(kProgramName), what);
    return outcome;
  };
  // Parsing also fails with no unknown name, for instance when an option that needs a value is the
  // last word; Qt's own error text is used then. Of several unknown options only the first is
  // named.
  if (!parser.parse(arguments)) {
    if (parser.unknownOptionNames().isEmpty()) return mistake(parser.errorText());
    return mistake(QCoreApplication::translate("CommandLine", "nieznana opcja „%1”.")
                       .arg(quoted(parser.unknownOptionNames().first())));
  }
  if (!parser.positionalArguments().isEmpty()) {
    return mistake(QCoreApplication::translate("CommandLine", "nieoczekiwany argument „%1”.")
                       .arg(quoted(parser.positionalArguments().first())));
  }
  // An option may be repeated: every value is checked and the last one holds. Seeds 5 and then 7
  // give 7, but a malformed first seed is refused even if a good one follows. With the option
  // absent the loop does not run and the default stays. The options below that take values work
  // the same way.
  for (const QString& text : parser.values(seed)) {
    outcome.settings.seed = run::parse_seed(text.toStdString());
    if (!outcome.settings.seed) {
      return mistake(
          QCoreApplication::translate(
              "CommandLine",
              "ziarno „%1” nie jest liczbą całkowitą od 0 do %2 zapisaną samymi cyframi.")
              .arg(quoted(text), QString::number(run::kMaxSeed)));
    }
  }
  for (const QString& text : parser.values(temperature)) {
    const std::optional<int> value = run::parse_temperature(text.toStdString());
    if (!value) {
      return mistake(QCoreApplication::translate("CommandLine",
                                                 "temperatura „%1” nie jest liczbą całkowitą od "
                                                 "%2 do %3 zapisaną samymi cyframi.")
                         .arg(quoted(text), QString::number(run::kMinTemperature),
                              QString::number(run::kMaxTemperature)));
    }
    outcome.settings.temperature = *value;
  }
  // What is kept is the choice's index: 152 particles are stored as choice 1, not as 152.
  for (const QString& text : parser.values(particles)) {
    const std::optional<int> choice = run::parse_particles(text.toStdString());
    if (!choice) {
      return mistake(QCoreApplication::translate("CommandLine",
                                                 "liczba cząstek „%1” nie jest żadną z tych: %2.")
                         .arg(quoted(text), counts));
    }
    outcome.settings.particle_choice = *choice;
  }
  // Pairs each option with the setting it fills, so one body serves both gases. Red is checked
  // first, so if both are wrong the message is about red.
  for (const auto& [option, held] :
       {std::pair{&red, &outcome.settings.red}, std::pair{&yellow, &outcome.settings.yellow}}) {
    for (const QString& text : parser.values(*option)) {
      const std::optional<int> species = run::parse_gas(text.toStdString());
      if (!species) {
        return mistake(
            QCoreApplication::translate("CommandLine", "gaz „%1” nie jest żadnym z tych: %2.")
                .arg(quoted(text), formulas));
      }
      *held = *species;
    }
  }
  outcome.settings.sound = parser.isSet(sound);
  // Stores the code that offeredLanguage returns rather than the text as typed.
  for (const QString& code : parser.values(language)) {
    const std::optional<QString> offered = offeredLanguage(code);
    if (!offered) {
      return mistake(QCoreApplication::translate(
                         "CommandLine", "program nie zna języka „%1”; kody języków, które zna: %2.")
                         .arg(quoted(code), codes));
    }
    outcome.language = *offered;
  }
  // Reached only when every value has passed, so a wrong value is reported even beside the help
  // option. Help wins over version when both are given.
  if (parser.isSet(help)) {
    outcome.openWindow = false;
    // Qt's Polish usage line, "Sposób użycia:", is not one help2man knows ("Użycie:",
    // "Składnia:"): the manual page would lose its synopsis, so the line is the program's own
    const QString qtHelp = parser.helpText();
    // Drops the first line of Qt's text and keeps the rest from its line break on, so the new
    // usage line needs no break of its own.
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

// The words are joined with plain spaces and no shell quoting, so each value must be a single
// word. A setting named "seed" with the value "7" becomes "--seed 7".
QString repeatCommandLine(const run::StartSettings& run, const QString& language) {
  QStringList words{QString::fromLatin1(kProgramName)};
  for (const auto& [name, value] : run::repeat_settings(run)) {
    // a switch is its name alone
    words << "--" + latin1(name);
    if (!value.empty()) words << QString::fromStdString(value);
  }
  // The language is always written out, so that the repeated run does not depend on the desktop's
  // language.
  words << "--" + kLanguageOption << language;
  return words.join(u' ');
}
