#include "app/command_line.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct Case {
  const char* name;
  QStringList arguments;  // after the program's path
  bool openWindow;
  int exitStatus;
  const char* output;  // a piece the standard output must hold, "" when it must be empty
  const char* error;   // likewise for standard error
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class CommandLine : public testing::TestWithParam<Case> {};

TEST_P(CommandLine, AnswersAsExpected) {
  const Case& c = GetParam();
  const CommandLineOutcome outcome =
      readCommandLine(QStringList{"/usr/bin/merenka-w-gazach"} + c.arguments);
  EXPECT_EQ(outcome.openWindow, c.openWindow);
  EXPECT_EQ(outcome.exitStatus, c.exitStatus);
  const auto holds = [](const QString& text, const char* piece) {
    return *piece == '\0' ? text.isEmpty() : text.contains(QString::fromUtf8(piece));
  };
  EXPECT_TRUE(holds(outcome.output, c.output)) << outcome.output.toStdString();
  EXPECT_TRUE(holds(outcome.error, c.error)) << outcome.error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLine,
    testing::Values(
        Case{"None", {}, true, 0, "", ""}, Case{"Help", {"--help"}, false, 0, "Usage: ", ""},
        Case{"HelpShort", {"-h"}, false, 0, "--version", ""},
        Case{"HelpBeforeVersion", {"--version", "--help"}, false, 0, "Maxwell", ""},
        Case{"Version", {"--version"}, false, 0, "merenka-w-gazach 1.0.0\n", ""},
        Case{"VersionShort", {"-v"}, false, 0, "Freeware", ""},
        Case{"UnknownOption", {"--fullscreen"}, false, 2, "", "Unknown option 'fullscreen'"},
        Case{"UnknownShortOption", {"-x"}, false, 2, "", "Try 'merenka-w-gazach --help'"},
        Case{"Argument", {"lesson.txt"}, false, 2, "", "unexpected argument 'lesson.txt'"},
        Case{"ArgumentAfterHelp", {"--help", "extra"}, false, 2, "", "'extra'"},
        Case{"QtStyle", {"-style", "Adwaita-Dark"}, true, 0, "", ""},
        Case{"QtStyleJoined", {"-style=Fusion", "-reverse"}, true, 0, "", ""},
        Case{"QtPlatform", {"-platform", "offscreen"}, true, 0, "", ""}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
