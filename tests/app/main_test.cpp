// Runs the built program as a teacher's terminal would, without a display
// or with one that cannot be reached.
#include <gtest/gtest.h>

#include <QProcess>
#include <ostream>

namespace {

struct Case {
  const char* name;
  QStringList arguments;
  // the display variables; the others are inherited, the ones absent here unset
  QList<QPair<const char*, const char*>> display;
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
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"}) {
    environment.remove(name);
  }
  for (const auto& [name, value] : c.display) environment.insert(name, value);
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
    testing::Values(Case{"Help", {"--help"}, {}, 0, "Usage:", ""},
                    Case{"Version", {"--version"}, {}, 0, "merenka-w-gazach 1.0.0", ""},
                    Case{"UnknownOption", {"--bogus"}, {}, 2, "", "Unknown option 'bogus'"},
                    Case{"NothingSet", {}, {}, 1, "", kNoDisplay},
                    Case{"UnreachableX", {}, {{"DISPLAY", ":97"}}, 1, "", "DISPLAY=\":97\""},
                    Case{"WaylandWithoutCompositor",
                         {},
                         {{"WAYLAND_DISPLAY", "nonexistent"}},
                         1,
                         "",
                         kNoDisplay},
                    Case{"WaylandPlatformWithoutCompositor",
                         {},
                         {{"WAYLAND_DISPLAY", "nonexistent"}, {"QT_QPA_PLATFORM", "wayland"}},
                         1,
                         "",
                         kNoDisplay},
                    Case{"XcbWithoutDisplay", {}, {{"QT_QPA_PLATFORM", "xcb"}}, 1, "", kNoDisplay},
                    Case{"Offscreen", {}, {{"QT_QPA_PLATFORM", "offscreen"}}, -1, "", ""}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
