#include "app/command_line.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

#include "app/translation.h"

namespace {

// a piece the text must hold, also where the help wraps it over lines
bool holds(const QString& text, const char* piece) {
  const QString wanted = QString::fromUtf8(piece);
  return text.contains(wanted) || text.simplified().contains(wanted);
}

CommandLineOutcome read(const QStringList& arguments) {
  return readCommandLine(QStringList{"/usr/bin/merenka-w-gazach"} + arguments);
}

struct Case {
  const char* name;
  const char* language;   // the translations installed, as the program installs them
  QStringList arguments;  // after the program's path
  bool openWindow;
  int exitStatus;
  QList<const char*> output;  // pieces the standard output must hold; none: it must be empty
  QList<const char*> error;   // likewise for standard error
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class CommandLine : public testing::TestWithParam<Case> {
 protected:
  void TearDown() override { installTranslations(QString::fromLatin1(kSourceLanguage)); }
};

TEST_P(CommandLine, AnswersInTheLanguageOfTheTranslations) {
  const Case& c = GetParam();
  installTranslations(QString::fromLatin1(c.language));
  const CommandLineOutcome outcome = read(c.arguments);
  EXPECT_EQ(outcome.openWindow, c.openWindow);
  EXPECT_EQ(outcome.exitStatus, c.exitStatus);
  EXPECT_EQ(outcome.output.isEmpty(), c.output.isEmpty()) << outcome.output.toStdString();
  for (const char* piece : c.output) EXPECT_TRUE(holds(outcome.output, piece)) << piece;
  EXPECT_EQ(outcome.error.isEmpty(), c.error.isEmpty()) << outcome.error.toStdString();
  for (const char* piece : c.error) EXPECT_TRUE(holds(outcome.error, piece)) << piece;
}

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
             {"Nieznana opcja \"fullscreen\"", "Polecenie „merenka-w-gazach --help”"}},
        Case{"UnknownOptionEnglish",
             "en",
             {"-x"},
             false,
             2,
             {},
             {"Unknown option 'x'", "Try 'merenka-w-gazach --help'"}},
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

struct SeedCase {
  const char* name;
  QStringList arguments;
  bool accepted;                      // otherwise a mistake in the arguments
  std::optional<std::uint32_t> seed;  // none: seeded from the clock
};

void PrintTo(const SeedCase& c, std::ostream* out) { *out << c.name; }

class Seed : public testing::TestWithParam<SeedCase> {};

TEST_P(Seed, IsAWholeNumberOfThirtyTwoBits) {
  const SeedCase& c = GetParam();
  const CommandLineOutcome outcome = read(c.arguments);
  EXPECT_EQ(outcome.seed, c.seed);
  EXPECT_EQ(outcome.openWindow, c.accepted);
  EXPECT_EQ(outcome.exitStatus, c.accepted ? 0 : 2);
  EXPECT_TRUE(outcome.output.isEmpty());
  EXPECT_EQ(outcome.error.isEmpty(), c.accepted) << outcome.error.toStdString();
  // the message quotes the value as given
  if (!c.accepted) {
    EXPECT_TRUE(outcome.error.contains("„" + c.arguments.last() + "”"));
  }
}

constexpr std::uint32_t kLargest = std::numeric_limits<std::uint32_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Values, Seed,
    testing::Values(
        SeedCase{"NoneMeansTheClock", {}, true, std::nullopt},
        SeedCase{"Zero", {"--seed", "0"}, true, 0},
        SeedCase{"Largest", {"--seed", "4294967295"}, true, kLargest},
        SeedCase{"LeadingZeros", {"--seed", "007"}, true, 7},
        SeedCase{"Joined", {"--seed=12345"}, true, 12345},
        SeedCase{"SingleDash", {"-seed", "9"}, true, 9},
        SeedCase{"LastOfTwo", {"--seed", "1", "--seed", "2"}, true, 2},
        SeedCase{"Empty", {"--seed", ""}, false, std::nullopt},
        SeedCase{"Negative", {"--seed", "-1"}, false, std::nullopt},
        SeedCase{"PlusSign", {"--seed", "+1"}, false, std::nullopt},
        SeedCase{"LeadingSpace", {"--seed", " 1"}, false, std::nullopt},
        SeedCase{"TrailingSpace", {"--seed", "1 "}, false, std::nullopt},
        SeedCase{"Hexadecimal", {"--seed", "0x10"}, false, std::nullopt},
        SeedCase{"Fraction", {"--seed", "1.5"}, false, std::nullopt},
        SeedCase{"Exponent", {"--seed", "1e3"}, false, std::nullopt},
        SeedCase{"OneBeyondLargest", {"--seed", "4294967296"}, false, std::nullopt},
        SeedCase{"FarBeyondLargest", {"--seed", "18446744073709551617"}, false, std::nullopt},
        SeedCase{"ArabicIndicDigits", {"--seed", "١٢"}, false, std::nullopt},
        SeedCase{"TrailingLetters", {"--seed", "12abc"}, false, std::nullopt},
        SeedCase{"GoodThenBad", {"--seed", "1", "--seed", "x"}, false, std::nullopt}),
    [](const testing::TestParamInfo<SeedCase>& info) { return std::string(info.param.name); });

}  // namespace
