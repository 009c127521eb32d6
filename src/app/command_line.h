// The program's command line: --help and --version, read before any window exists.
#pragma once

#include <QString>
#include <QStringList>

/// What the command line asks of the program.
struct CommandLineOutcome {
  /// Whether the window opens; otherwise the program ends at once with `exitStatus`.
  bool openWindow = true;
  /// 0 after --help or --version, 2 after a mistake in the arguments.
  int exitStatus = 0;
  /// Text for standard output: the help or the version.
  QString output;
  /// Text for standard error: the mistake and where to find help.
  QString error;
};

/// The program's name as typed in a terminal, and its version.
inline constexpr char kProgramName[] = "merenka-w-gazach";
extern const char kProgramVersion[];

/// Reads `arguments` (the program's path first, as QCoreApplication::arguments()
/// gives them); the help's usage line names the program as it was started.
CommandLineOutcome readCommandLine(const QStringList& arguments);
