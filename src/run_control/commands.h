// The commands of the menu bar, one row each: what a command is, its text, its key, what
// enables it and what it does to the run. Both front ends build their menus from these rows,
// and the run control carries out the run's commands by them, so that a new command is one row
// and its behaviour.
#pragma once

#include <span>
#include <string_view>

#include "text/program_texts.h"

namespace run {

/// A command of the menu bar.
enum class Command {
  kStart,
  kPauza,
  kKontynuacja,
  kRestart,
  kKoniec,
  kWykresMieszania,
  kZapiszPomiary,
  kPowtorzDoswiadczenie,
  kOpisProgramu,
  kOProgramie,
};

/// Where a command stands: on the bar itself, or in one of the bar's menus.
enum class Menu { kBar, kPomiary, kPomoc };

/// The desktop's usual key for a command; the page leaves these keys to the browser.
enum class Key { kNone, kQuit, kSave, kHelpContents };

/// One of the run's Enabled settings, as a bit (see Switches).
enum Switch : unsigned {
  kStartEnabled = 1 << 0,
  kPauzaEnabled = 1 << 1,
  kKontynuacjaEnabled = 1 << 2,
  kRestartEnabled = 1 << 3,
  kSettingsEnabled = 1 << 4,
  kAnimationRuns = 1 << 5,
  kClockRuns = 1 << 6,
};

/// What a run command does to the partition and the state.
enum class Partition {
  kStays,    ///< the partition and the state stay
  kRemoved,  ///< the partition goes: the run begins
  kBack,     ///< the partition comes back and a new state is built: the run ends
};

/// Who carries a command out.
enum class Actor {
  kRun,       ///< the run control, by the row's switches and partition
  kFrontEnd,  ///< the front end: a window, a file, the end of the program
};

/// One command of the menu bar.
struct CommandRow {
  Command command;
  std::string_view name;  ///< how the page's document and script know it
  text::Translatable text;
  Menu menu;
  Key key;
  Actor actor;
  unsigned enabled_by;    ///< the Switch that enables it; 0 for a command always enabled
  unsigned switches_on;   ///< the Switch bits it sets
  unsigned switches_off;  ///< the Switch bits it clears
  Partition partition;
};

/// A menu of the bar.
struct MenuRow {
  Menu menu;
  std::string_view name;  ///< how the page's document and script know it
  text::Translatable text;
};

/// Every command, in the order the bar and its menus show them.
std::span<const CommandRow> command_rows();
/// The bar's menus, in the order the bar shows them after its own commands.
std::span<const MenuRow> menu_rows();
/// The row of `command`.
const CommandRow& command_row(Command command);

}  // namespace run
