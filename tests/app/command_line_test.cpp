/*
 * Checks how the program's arguments are read, through the outcome alone: whether to open the
 * window, the exit status, the text for each output stream and the settings taken. One table of
 * cases runs under chosen translations, a second checks single values, and the remaining tests
 * cover long or harmful values and the command line that repeats a run. The translations are
 * shared by the whole process, so the first fixture puts the source language back after each case,
 * and the second table relies on finding it, as it expects Polish quotation marks.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

#include "app/translation.h"

namespace {

// a piece the text must hold, also where the help wraps it over lines
bool holds(const QString& text, const char* piece) {
  // The text is searched twice. As it stands, a piece ending in a line break can be found; with
  // runs of white space reduced to one space, a phrase that the help breaks over two lines is
  // found as well.
  const QString wanted = QString::fromUtf8(piece);
  return text.contains(wanted) || text.simplified().contains(wanted);
}

// Puts the program's path in front, as a real argument list has it. The usage line is expected to
// show this whole path, while messages about mistakes show only the bare name.
CommandLineOutcome read(const QStringList& arguments) {
  return readCommandLine(QStringList{"/usr/bin/merenka-w-gazach"} + arguments);
}

// One command line and the answer expected to it. In the table below the status is 2 for a mistake
// in the arguments and 0 otherwise.
struct Case {
  const char* name;
  const char* language;   // the translations installed, as the program installs them
  QStringList arguments;  // after the program's path
  bool openWindow;
  int exitStatus;
  QList<const char*> output;  // pieces the standard output must hold; none: it must be empty
  QList<const char*> error;   // likewise for standard error
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
// Without it a failure would print the bytes of the structure instead of the case's name.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// Needed as a class for its clean-up; the installing is left to the test, because the language
// differs from case to case.
class CommandLine : public testing::TestWithParam<Case> {
 protected:
  // Runs after a failed case too, so that one failure does not leave its language to the tests
  // that follow.
  void TearDown() override { installTranslations(QString::fromLatin1(kSourceLanguage)); }
};

// Compares pieces and not whole texts, so wording around them can change without breaking a case.
TEST_P(CommandLine, AnswersInTheLanguageOfTheTranslations) {
  const Case& c = GetParam();
  // Must come before the reading, since the outcome holds finished text and not something
  // translated later.
  installTranslations(QString::fromLatin1(c.language));
  const CommandLineOutcome outcome = read(c.arguments);
  EXPECT_EQ(outcome.openWindow, c.openWindow);
  EXPECT_EQ(outcome.exitStatus, c.exitStatus);
  // Emptiness is compared both ways: a case that lists no pieces demands an empty stream, so help
  // that also wrote to standard error would fail.
  EXPECT_EQ(outcome.output.isEmpty(), c.output.isEmpty()) << outcome.output.toStdString();
  for (const char* piece : c.output) EXPECT_TRUE(holds(outcome.output, piece)) << piece;
  EXPECT_EQ(outcome.error.isEmpty(), c.error.isEmpty()) << outcome.error.toStdString();
  for (const char* piece : c.error) EXPECT_TRUE(holds(outcome.error, piece)) << piece;
}

// Some rows settle which argument wins. Help beats version even when given second, but a bad seed
// or a stray argument beats help and gives status 2. The option --%1 shows that a name looking
// like a placeholder is quoted unchanged. The last rows pass options that belong to Qt, with the
// value apart or joined by an equals sign; they must open the window and not be reported as
// unknown.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLine,
    testing::Values(
        Case{"None", "pl", {}, true, 0, {}, {}},
        // Qt's own words come from Debian's translations of Qt, the rest from the program's
        Case{"HelpPolish",
             "pl",
             {"--help"},
             false,
             0,
             {"Użycie: /usr/bin/merenka-w-gazach [opcje]\n",
              "Opcje:", "Wyświetla tę pomoc i kończy działanie.", "--seed <N>",
              "zasianego liczbą N, a nie zegarem", "rozkładem Maxwella"},
             {}},
        Case{"HelpEnglish",
             "en",
             {"--help"},
             false,
             0,
             {"Usage: /usr/bin/merenka-w-gazach [options]\n",
              "Options:", "Display this help and exit.", "--seed <N>",
              "seeded with N instead of the clock", "Maxwell distribution"},
             {}},
        Case{"HelpShort", "en", {"-h"}, false, 0, {"--version"}, {}},
        Case{"HelpBeforeVersion", "en", {"--version", "--help"}, false, 0, {"Maxwell"}, {}},
        Case{"VersionPolish",
             "pl",
             {"--version"},
             false,
             0,
             {"merenka-w-gazach 1.0.0\n", "program jest bezpłatny"},
             {}},
        Case{"VersionEnglish", "en", {"-v"}, false, 0, {"1.0.0\n", "free of charge"}, {}},
        Case{"UnknownOptionPolish",
             "pl",
             {"--fullscreen"},
             false,
             2,
             {},
             {"merenka-w-gazach: nieznana opcja „fullscreen”.",
              "Polecenie „merenka-w-gazach --help”"}},
        Case{"UnknownOptionEnglish",
             "en",
             {"-x"},
             false,
             2,
             {},
             {"merenka-w-gazach: unknown option 'x'.", "Try 'merenka-w-gazach --help'"}},
        Case{"UnknownOptionUkrainian",
             "uk",
             {"--%1"},
             false,
             2,
             {},
             {"merenka-w-gazach: невідомий параметр «%1»."}},
        Case{"ArgumentPolish",
             "pl",
             {"lesson.txt"},
             false,
             2,
             {},
             {"nieoczekiwany argument „lesson.txt”"}},
        Case{"ArgumentEnglish",
             "en",
             {"--help", "extra"},
             false,
             2,
             {},
             {"unexpected argument 'extra'"}},
        Case{"SeedWithoutValue", "en", {"--seed"}, false, 2, {}, {"Missing value after '--seed'"}},
        Case{"BadSeedPolish",
             "pl",
             {"--seed", "x"},
             false,
             2,
             {},
             {"ziarno „x” nie jest liczbą całkowitą od 0 do 4294967295",
              "Polecenie „merenka-w-gazach --help”"}},
        Case{"BadSeedBeforeHelp",
             "en",
             {"--help", "--seed", "-5"},
             false,
             2,
             {},
             {"the seed '-5' is not a whole number from 0 to 4294967295"}},
        Case{"QtStyle", "pl", {"-style", "Adwaita-Dark"}, true, 0, {}, {}},
        Case{"QtStyleJoined", "pl", {"-style=Fusion", "-reverse"}, true, 0, {}, {}},
        Case{"QtPlatform", "pl", {"-platform", "offscreen"}, true, 0, {}, {}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// One setting, or several, as typed. For a refused case the bad value must be the last argument,
// because the test looks for that one in the message, and the settings can stay empty, as they are
// not compared.
struct SettingCase {
  const char* name;
  QStringList arguments;
  bool accepted;                // otherwise a mistake in the arguments
  run::StartSettings settings;  // taken when accepted
};

// Shows the case by name in failures, as for Case.
void PrintTo(const SettingCase& c, std::ostream* out) { *out << c.name; }

// Needs no clean-up, as its test leaves the translations alone.
class Setting : public testing::TestWithParam<SettingCase> {};

// An accepted case must be silent on both streams and give exactly the settings listed, those left
// at their defaults included. A refused one must end with status 2 and a message on standard error
// only.
TEST_P(Setting, IsTakenOnlyAsWritten) {
  const SettingCase& c = GetParam();
  const CommandLineOutcome outcome = read(c.arguments);
  EXPECT_EQ(outcome.openWindow, c.accepted);
  EXPECT_EQ(outcome.exitStatus, c.accepted ? 0 : 2);
  EXPECT_TRUE(outcome.output.isEmpty());
  EXPECT_EQ(outcome.error.isEmpty(), c.accepted) << outcome.error.toStdString();
  if (c.accepted) {
    EXPECT_EQ(outcome.settings, c.settings);
  } else {
    // the message quotes the value as given, and nothing in it is taken for a placeholder
    const QString value = "„" + c.arguments.last() + "”";
    // Filling placeholders one after another would fail here for the seed %2: once it stands in
    // the message, the next step would replace it by the largest seed, and the quoted value would
    // be gone.
    EXPECT_TRUE(outcome.error.contains(value)) << outcome.error.toStdString();
    // With the value taken out, a percent sign left over would be a placeholder that was not
    // filled. The removal works on a copy, because it changes the string in place and the outcome
    // is const.
    EXPECT_FALSE(QString(outcome.error).remove(value).contains(u'%'))
        << outcome.error.toStdString();
  }
}

// 4294967295, the last seed accepted; the table also tries the number after it.
constexpr std::uint32_t kLargest = std::numeric_limits<std::uint32_t>::max();

// The limits are tried on both sides: temperatures 2 and 8 pass, 1 and 9 do not. The seeds too
// large are picked to expose wrapping: 4294967296 would become 0 in 32 bits, and
// 18446744073709551617 would become 1 in 64. Of two seeds the last counts, and a bad last one is
// refused although the first was good. Particles are given by count, so 152 selects choice 1,
// while 1 itself is refused. Gases are given by formula exactly: NH3 is place 1 and Ar place 3.
INSTANTIATE_TEST_SUITE_P(
    Values, Setting,
    testing::Values(
        SettingCase{"NoneMeansTheClock", {}, true, {}},
        SettingCase{"Zero", {"--seed", "0"}, true, {.seed = 0}},
        SettingCase{"Largest", {"--seed", "4294967295"}, true, {.seed = kLargest}},
        SettingCase{"LeadingZeros", {"--seed", "007"}, true, {.seed = 7}},
        SettingCase{"Joined", {"--seed=12345"}, true, {.seed = 12345}},
        SettingCase{"SingleDash", {"-seed", "9"}, true, {.seed = 9}},
        SettingCase{"LastOfTwo", {"--seed", "1", "--seed", "2"}, true, {.seed = 2}},
        SettingCase{"Empty", {"--seed", ""}, false, {}},
        SettingCase{"Negative", {"--seed", "-1"}, false, {}},
        SettingCase{"PlusSign", {"--seed", "+1"}, false, {}},
        SettingCase{"LeadingSpace", {"--seed", " 1"}, false, {}},
        SettingCase{"TrailingSpace", {"--seed", "1 "}, false, {}},
        SettingCase{"Hexadecimal", {"--seed", "0x10"}, false, {}},
        SettingCase{"Fraction", {"--seed", "1.5"}, false, {}},
        SettingCase{"Exponent", {"--seed", "1e3"}, false, {}},
        SettingCase{"OneBeyondLargest", {"--seed", "4294967296"}, false, {}},
        SettingCase{"FarBeyondLargest", {"--seed", "18446744073709551617"}, false, {}},
        SettingCase{"ArabicIndicDigits", {"--seed", "١٢"}, false, {}},
        SettingCase{"TrailingLetters", {"--seed", "12abc"}, false, {}},
        SettingCase{"GoodThenBad", {"--seed", "1", "--seed", "x"}, false, {}},
        // a value holding a placeholder of the message itself
        SettingCase{"SeedPercentOne", {"--seed", "%1"}, false, {}},
        SettingCase{"SeedPercentTwo", {"--seed", "%2"}, false, {}},
        SettingCase{"TemperaturePercentTwo", {"--temperature", "%2"}, false, {}},
        SettingCase{"TemperaturePercentLOne", {"--temperature", "%L1"}, false, {}},
        SettingCase{"ParticlesPercentOne", {"--particles", "%1"}, false, {}},
        SettingCase{"ParticlesPercentPercent", {"--particles", "%%1"}, false, {}},
        SettingCase{"ParticlesPercentZeros", {"--particles", "%00"}, false, {}},
        SettingCase{
            "Lowest", {"--temperature", "2"}, true, {.seed = std::nullopt, .temperature = 2}},
        SettingCase{
            "Highest", {"--temperature", "8"}, true, {.seed = std::nullopt, .temperature = 8}},
        SettingCase{"TemperatureJoined",
                    {"--temperature=05"},
                    true,
                    {.seed = std::nullopt, .temperature = 5}},
        SettingCase{"BelowLowest", {"--temperature", "1"}, false, {}},
        SettingCase{"AboveHighest", {"--temperature", "9"}, false, {}},
        SettingCase{"TemperatureFraction", {"--temperature", "4.5"}, false, {}},
        SettingCase{"TemperatureEmpty", {"--temperature", ""}, false, {}},
        SettingCase{"TemperatureMarkup", {"--temperature", "<b>4</b>"}, false, {}},
        SettingCase{
            "N",
            {"--particles", "76"},
            true,
            {.seed = std::nullopt, .temperature = run::kStartTemperature, .particle_choice = 0}},
        SettingCase{
            "TwoN",
            {"--particles", "152"},
            true,
            {.seed = std::nullopt, .temperature = run::kStartTemperature, .particle_choice = 1}},
        SettingCase{"OtherCount", {"--particles", "100"}, false, {}},
        SettingCase{"ChoiceByName", {"--particles", "2N"}, false, {}},
        SettingCase{"ChoiceByPlace", {"--particles", "1"}, false, {}},
        SettingCase{"All",
                    {"--particles", "152", "--temperature", "7", "--seed", "31"},
                    true,
                    {.seed = 31, .temperature = 7, .particle_choice = 1}},
        SettingCase{"Gases",
                    {"--red", "NH3", "--yellow", "Ar"},
                    true,
                    {.seed = std::nullopt,
                     .temperature = run::kStartTemperature,
                     .particle_choice = 0,
                     .red = 1,
                     .yellow = 3}},
        SettingCase{"GasAsWrittenOnly", {"--red", "nh3"}, false, {}},
        SettingCase{"GasByName", {"--yellow", "argon"}, false, {}},
        SettingCase{"GasWithSubscript", {"--red", "NH₃"}, false, {}},
        SettingCase{"GasPercent", {"--yellow", "%1"}, false, {}},
        SettingCase{"GasEmpty", {"--red", ""}, false, {}}),
    [](const testing::TestParamInfo<SettingCase>& info) { return std::string(info.param.name); });

// a value a terminal would show for pages, or obey, is quoted short and harmless
TEST(CommandLineSettings, ALongOrControlValueIsQuotedShortened) {
  // Far longer than the limit checked below, so a message holding the value in full cannot pass.
  const QString hundredKilobytes(100000, u'7');
  // Sends the long text through the different ways into a message: as the value of an option, as a
  // stray argument with and without the separating --, and as the name of an unknown option. The
  // temperature also begins with an escape sequence that sets the title of many terminals.
  for (const QStringList& arguments :
       {QStringList{"--seed", hundredKilobytes}, QStringList{"--particles", hundredKilobytes},
        QStringList{"--temperature", "\x1b]0;x\x07" + hundredKilobytes},
        QStringList{hundredKilobytes}, QStringList{"--", hundredKilobytes},
        QStringList{"--" + hundredKilobytes}, QStringList{"--language", hundredKilobytes}}) {
    const CommandLineOutcome outcome = read(arguments);
    EXPECT_EQ(outcome.exitStatus, 2);
    // The limit is on the whole message, so a value quoted twice or a long sentence around it
    // counts too.
    EXPECT_LT(outcome.error.size(), 400) << outcome.error.toStdString();
    // The ellipsis tells the reader that the value was cut, which a silent cut would hide.
    EXPECT_TRUE(outcome.error.contains(u'…'));
    // Decisive for the temperature, the only value here that contains an escape character.
    EXPECT_FALSE(outcome.error.contains(QChar(0x1b)));
  }
}

// a direction control would turn the rest of the message around in a terminal that obeys it
TEST(CommandLineSettings, ADirectionControlIsShownAsReplaced) {
  // Places a control in an option's value, in a stray argument and in an option's name, as these
  // lead to different messages. U+202E and U+202D override the direction of the text, and U+2067
  // opens a right-to-left isolate.
  for (const QStringList& arguments :
       {QStringList{"--seed", "\u202Eabc"}, QStringList{"\u2067x"}, QStringList{"--\u202Dy"}}) {
    const CommandLineOutcome outcome = read(arguments);
    EXPECT_EQ(outcome.exitStatus, 2);
    // Replaced and not dropped: U+FFFD shows that something unprintable stood there.
    EXPECT_TRUE(outcome.error.contains(QChar(0xFFFD))) << outcome.error.toStdString();
    // The three are looked for in every message, although each input holds just one, which keeps
    // the loop free of a separate expectation for each.
    for (const QChar control : {QChar(0x202E), QChar(0x2067), QChar(0x202D)}) {
      EXPECT_FALSE(outcome.error.contains(control)) << outcome.error.toStdString();
    }
  }
}

// the command line the program shows to repeat a run is one it takes back as that run; the gases
// only where they are not the model's own, so that such a run is handed on as it always was, and
// the sound, a switch, only where it is on
TEST(CommandLineSettings, TheRepeatCommandLineGivesTheRunBack) {
  // Hides the Case of the first table inside this test; it pairs a run with the line expected for
  // it.
  struct Case {
    run::StartSettings run;
    const char* line;
  };
  // The three runs cover the optional parts: no gases at their defaults, both gases when changed,
  // and --sound without a value when it is on. The first also takes the largest seed, which must
  // not be written as a negative number.
  for (const Case& c :
       {Case{{.seed = 4294967295u, .temperature = 2, .particle_choice = 1},
             "merenka-w-gazach --seed 4294967295 --temperature 2 --particles 152 --language uk"},
        Case{{.seed = 7, .temperature = 6, .particle_choice = 0, .red = 1, .yellow = 2},
             "merenka-w-gazach --seed 7 --temperature 6 --particles 76 --red NH3 --yellow HCl "
             "--language uk"},
        Case{{.seed = 0, .temperature = 4, .particle_choice = 0, .sound = true},
             "merenka-w-gazach --seed 0 --temperature 4 --particles 76 --sound --language uk"}}) {
    // The language is passed beside the run, as it is not one of the start settings, and comes
    // back apart from them in the outcome.
    const QString line = repeatCommandLine(c.run, "uk");
    EXPECT_EQ(line, c.line);
    // Splitting at spaces is enough because no argument in these lines contains one. The line
    // already begins with the program's name, so it goes to readCommandLine directly; read would
    // add a second one, which would count as a stray argument.
    const CommandLineOutcome outcome = readCommandLine(line.split(u' '));
    EXPECT_TRUE(outcome.openWindow);
    // Compares the settings as a whole, so a setting that the line leaves out must equal its
    // default for the run to be the same.
    EXPECT_EQ(outcome.settings, c.run);
    EXPECT_EQ(outcome.language, "uk");
  }
}

}  // namespace
