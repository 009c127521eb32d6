// Runs the built program as a teacher's terminal would, in English and in
// Polish, without a display or with one that cannot be reached.
#include <gtest/gtest.h>

#include <QProcess>
#include <ostream>

namespace {

struct Case {
  const char* name;
  QStringList arguments;
  // display and language variables; the others are inherited, except that the display's
  // and the language's are unset and LANG is English unless set here
  QList<QPair<const char*, const char*>> environment;
  int exitStatus;      // -1: still running after a while, as a window that opened is
  const char* output;  // a piece of standard output, "" when it must be empty
  const char* error;   // a piece of standard error, "" when it must be empty
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

constexpr char kNoDisplay[] = "the window cannot open: no display could be reached";

class Program : public testing::TestWithParam<Case> {};

TEST_P(Program, EndsAsExpected) {
  const Case& c = GetParam();
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE",
                           "QT_QPA_PLATFORM_PLUGIN_PATH", "LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
    environment.remove(name);
  }
  environment.insert("LANG", "en_US.UTF-8");
  for (const auto& [name, value] : c.environment) environment.insert(name, value);
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(MERENKA_PROGRAM, c.arguments);
  ASSERT_TRUE(program.waitForStarted());
  // slow under the sanitizers, so the wait is long for what must end
  const bool ended = program.waitForFinished(c.exitStatus < 0 ? 3000 : 30000);
  if (c.exitStatus < 0) {
    EXPECT_FALSE(ended) << program.readAllStandardError().toStdString();
    program.kill();
    program.waitForFinished();
    return;
  }
  ASSERT_TRUE(ended);
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);  // no abort
  EXPECT_EQ(program.exitCode(), c.exitStatus);
  const QString output = QString::fromLocal8Bit(program.readAllStandardOutput());
  const QString error = QString::fromLocal8Bit(program.readAllStandardError());
  const auto holds = [](const QString& text, const char* piece) {
    return *piece == '\0' ? text.isEmpty() : text.contains(QString::fromUtf8(piece));
  };
  EXPECT_TRUE(holds(output, c.output)) << output.toStdString();
  EXPECT_TRUE(holds(error, c.error)) << error.toStdString();
  EXPECT_FALSE(error.contains("Reinstalling")) << error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    NoDisplay, Program,
    testing::Values(
        Case{"Help", {"--help"}, {}, 0, "Usage:", ""},
        Case{"HelpPolish", {"--help"}, {{"LANG", "pl_PL.UTF-8"}}, 0, "Użycie:", ""},
        Case{"HelpCLocaleIsPolish", {"--help"}, {{"LANG", "C"}}, 0, "Wyświetla tę pomoc", ""},
        // --language over the desktop's, for the help as for the window
        Case{"HelpUkrainian",
             {"--language", "uk", "--help"},
             {{"LANG", "pl_PL.UTF-8"}},
             0,
             "Використання: ",
             ""},
        Case{"HelpUkrainianDesktop",
             {"--help"},
             {{"LANG", "uk_UA.UTF-8"}},
             0,
             "Показує цю довідку і завершує роботу.",
             ""},
        Case{"LanguageInCapitals",
             {"--language", "EN", "--help"},
             {{"LANG", "pl_PL.UTF-8"}},
             0,
             "Display this help and exit.",
             ""},
        Case{"UnknownLanguage",
             {"--language", "de"},
             {},
             2,
             "",
             "merenka-w-gazach: the program does not speak the language 'de'; the codes of those "
             "it speaks: pl, en, uk."},
        Case{"UnknownLanguagePolish",
             {"--language", "xx"},
             {{"LANG", "pl_PL.UTF-8"}},
             2,
             "",
             "program nie zna języka „xx”; kody języków, które zna: pl, en, uk."},
        Case{"Version", {"--version"}, {}, 0, "merenka-w-gazach 1.0.0", ""},
        Case{"UnknownOption", {"--bogus"}, {}, 2, "", "unknown option 'bogus'."},
        Case{"UnknownOptionPolish",
             {"--bogus"},
             {{"LANGUAGE", "pl"}},
             2,
             "",
             "Polecenie „merenka-w-gazach --help”"},
        Case{"BadSeed", {"--seed", "0x1"}, {}, 2, "", "the seed '0x1' is not a whole number"},
        Case{"GoodSeedStillNeedsADisplay", {"--seed", "42"}, {}, 1, "", kNoDisplay},
        Case{"NothingSet", {}, {}, 1, "", kNoDisplay},
        Case{"NothingSetPolish",
             {},
             {{"LANG", "pl_PL.UTF-8"}},
             1,
             "",
             "okno nie może się otworzyć: nie udało się połączyć z żadnym ekranem"},
        Case{"UnreachableX", {}, {{"DISPLAY", ":97"}}, 1, "", "DISPLAY=\":97\""},
        Case{"WaylandWithoutCompositor",
             {},
             {{"WAYLAND_DISPLAY", "nonexistent"}},
             1,
             "",
             kNoDisplay},
        // without Debian's qt6-wayland the plugin is what is missing, with it the compositor
        Case{"WaylandPlatformWithoutCompositor",
             {},
             {{"WAYLAND_DISPLAY", "nonexistent"}, {"QT_QPA_PLATFORM", "wayland"}},
             1,
             "",
             "merenka-w-gazach: the window cannot open: "},
        Case{"XcbWithoutDisplay", {}, {{"QT_QPA_PLATFORM", "xcb"}}, 1, "", kNoDisplay},
        // a platform without a plugin is named, beside the ones there are
        Case{"PlatformWithoutPlugin",
             {},
             {{"DISPLAY", ":97"}, {"QT_QPA_PLATFORM", "bogus"}},
             1,
             "",
             "Qt has no platform plugin \"bogus\" (asked for by the variable QT_QPA_PLATFORM)"},
        Case{"PlatformWithoutPluginListsThePlugins",
             {},
             {{"QT_QPA_PLATFORM", "bogus:option"}},
             1,
             "",
             "offscreen, "},
        Case{"PlatformArgumentWithoutPlugin",
             {"-platform", "nothere"},
             {{"QT_QPA_PLATFORM", "xcb"}},
             1,
             "",
             "\"nothere\" (asked for by the option -platform)"},
        Case{"PlatformWithoutPluginPolish",
             {},
             {{"QT_QPA_PLATFORM", "bogus"}, {"LANG", "pl_PL.UTF-8"}},
             1,
             "",
             "Qt nie ma wtyczki platformy „bogus” (wskazanej przez zmienną QT_QPA_PLATFORM)"},
        // one of the alternatives has a plugin: what failed is the display
        Case{"AlternativeWithPlugin", {}, {{"QT_QPA_PLATFORM", "bogus;xcb"}}, 1, "", kNoDisplay},
        Case{"Offscreen", {}, {{"QT_QPA_PLATFORM", "offscreen"}}, -1, "", ""}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
