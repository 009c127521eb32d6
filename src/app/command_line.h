// The program's command line: --help, --version, the settings the experiment starts with
// (--seed, --temperature, --particles) and --language, read before any window exists.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "run_control/start_settings.h"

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
  /// The settings the experiment starts with: those given, the start-up ones otherwise.
  run::StartSettings settings;
  /// The language of --language CODE, in lower case; empty for the desktop's.
  QString language;
};

/// The program's name as typed in a terminal, and its version.
inline constexpr char kProgramName[] = "merenka-w-gazach";
extern const char kProgramVersion[];

/// Reads `arguments` (the program's path first, as QCoreApplication::arguments()
/// gives them); the help's usage line names the program as it was started. The
/// texts are in the language of the installed translators.
CommandLineOutcome readCommandLine(const QStringList& arguments);

/// The command line that repeats `run` (its seed given) in `language`: the program's name and its
/// options.
QString repeatCommandLine(const run::StartSettings& run, const QString& language);
