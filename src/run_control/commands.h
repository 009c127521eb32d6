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
  kKrok,
  kKrokWstecz,
  kRestart,
  kKoniec,
  kZwolnioneTempo,
  kSledzonaCzasteczka,
  kNastepnaCzasteczka,
  kDzwiek,
  kWykresMieszania,
  kOdsluchajWykres,
  kSeriaPomiarow,
  kZapiszPomiary,
  kPowtorzDoswiadczenie,
  kOpisProgramu,
  kOProgramie,
};

/// Where a command stands: on the bar itself, in one of the bar's menus, or on a key alone.
enum class Menu { kBar, kGazy, kWidok, kPomiary, kPomoc, kKeyOnly };

/// A command's key: the desktop's usual keys for quitting, saving and the help, which the page
/// leaves to the browser, and the program's own keys, which both front ends take.
enum class Key { kNone, kQuit, kSave, kHelpContents, kStep, kStepBack, kNextMolecule, kSound };

/// The text of one of the program's own keys, as Qt's portable key text and a browser's key
/// value have it ("." or "M"); empty for the desktop's usual keys and for none.
std::string_view key_text(Key key);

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
  kRun,       ///< the run control, by the row's switches, partition and step
  kSession,   ///< the session: how the gas is shown and heard (slow motion, a traced molecule)
  kFrontEnd,  ///< the front end: a window, a file, the end of the program
};

/// What a run command does to the model's time.
enum class Steps {
  kNone,     ///< nothing
  kForward,  ///< one time step
  kBack,     ///< back to the tick before, while the state has one
};

/// One command of the menu bar; a row names only what differs from these defaults.
struct CommandRow {
  Command command;
  std::string_view name;  ///< how the page's document and script know it
  text::Translatable text;
  Menu menu = Menu::kBar;
  Key key = Key::kNone;
  Actor actor = Actor::kFrontEnd;
  unsigned enabled_by = 0;    ///< the Switch that enables it; 0 for none
  unsigned disabled_by = 0;   ///< the Switch that disables it; 0 for none
  unsigned switches_on = 0;   ///< the Switch bits it sets
  unsigned switches_off = 0;  ///< the Switch bits it clears
  Partition partition = Partition::kStays;
  Steps steps = Steps::kNone;
  bool checkable = false;  ///< it is on or off (see session::Session::Checked)
};

/// A menu of the bar.
struct MenuRow {
  Menu menu;
  std::string_view name;  ///< how the page's document and script know it
  text::Translatable text;
  /// It offers each gas of the vessel (see gas::kGases) its choice of the gases there are (see
  /// kGasNames), as radio items under the gas's heading, enabled while the settings are.
  bool gas_choices = false;
};

/// Each gas's heading over its choice of the gases, in the order of gas::kGases.
inline constexpr text::Translatable kGasHeadings[] = {text::gases::kRed, text::gases::kYellow};

/// Every command, in the order the bar and its menus show them.
std::span<const CommandRow> command_rows();
/// The bar's menus, in the order the bar shows them after its own commands.
std::span<const MenuRow> menu_rows();
/// The row of `command`.
const CommandRow& command_row(Command command);

}  // namespace run
