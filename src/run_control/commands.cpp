#include "run_control/commands.h"

#include <iterator>

namespace run {

namespace {

using namespace text;

constexpr CommandRow kCommands[] = {
    // Start removes the partition and sets the clock going; the settings are locked
    {.command = Command::kStart,
     .name = "start",
     .text = main_window::kStart,
     .menu = Menu::kBar,
     .key = Key::kNone,
     .actor = Actor::kRun,
     .enabled_by = kStartEnabled,
     .switches_on = kRestartEnabled | kClockRuns,
     .switches_off = kStartEnabled | kSettingsEnabled,
     .partition = Partition::kRemoved},
    // Pauza stops the animation and the clock; the picture and the count keep their values
    {.command = Command::kPauza,
     .name = "pause",
     .text = main_window::kPauza,
     .menu = Menu::kBar,
     .key = Key::kNone,
     .actor = Actor::kRun,
     .enabled_by = kPauzaEnabled,
     .switches_on = kRestartEnabled | kKontynuacjaEnabled,
     .switches_off = kAnimationRuns | kClockRuns | kPauzaEnabled,
     .partition = Partition::kStays},
    // Kontynuacja sets the animation and the clock going, whether or not anything was paused
    {.command = Command::kKontynuacja,
     .name = "resume",
     .text = main_window::kKontynuacja,
     .menu = Menu::kBar,
     .key = Key::kNone,
     .actor = Actor::kRun,
     .enabled_by = kKontynuacjaEnabled,
     .switches_on = kAnimationRuns | kClockRuns | kPauzaEnabled,
     .switches_off = kKontynuacjaEnabled,
     .partition = Partition::kStays},
    // Restart puts the partition back, builds a new state and stops the clock at 0
    {.command = Command::kRestart,
     .name = "restart",
     .text = main_window::kRestart,
     .menu = Menu::kBar,
     .key = Key::kNone,
     .actor = Actor::kRun,
     .enabled_by = kRestartEnabled,
     .switches_on = kAnimationRuns | kPauzaEnabled | kStartEnabled | kSettingsEnabled,
     .switches_off = kClockRuns | kKontynuacjaEnabled,
     .partition = Partition::kBack},
    {.command = Command::kKoniec,
     .name = "end",
     .text = main_window::kKoniec,
     .menu = Menu::kBar,
     .key = Key::kQuit,
     .actor = Actor::kFrontEnd,
     .enabled_by = 0,
     .switches_on = 0,
     .switches_off = 0,
     .partition = Partition::kStays},
    {.command = Command::kWykresMieszania,
     .name = "plot",
     .text = measurements::kPlotCommand,
     .menu = Menu::kPomiary,
     .key = Key::kNone,
     .actor = Actor::kFrontEnd,
     .enabled_by = 0,
     .switches_on = 0,
     .switches_off = 0,
     .partition = Partition::kStays},
    {.command = Command::kZapiszPomiary,
     .name = "save",
     .text = measurements::kSaveCommand,
     .menu = Menu::kPomiary,
     .key = Key::kSave,
     .actor = Actor::kFrontEnd,
     .enabled_by = 0,
     .switches_on = 0,
     .switches_off = 0,
     .partition = Partition::kStays},
    {.command = Command::kPowtorzDoswiadczenie,
     .name = "repeat",
     .text = measurements::kRepeatCommand,
     .menu = Menu::kPomiary,
     .key = Key::kNone,
     .actor = Actor::kFrontEnd,
     .enabled_by = 0,
     .switches_on = 0,
     .switches_off = 0,
     .partition = Partition::kStays},
    {.command = Command::kOpisProgramu,
     .name = "description",
     .text = main_window::kOpisProgramu,
     .menu = Menu::kPomoc,
     .key = Key::kHelpContents,
     .actor = Actor::kFrontEnd,
     .enabled_by = 0,
     .switches_on = 0,
     .switches_off = 0,
     .partition = Partition::kStays},
    {.command = Command::kOProgramie,
     .name = "about",
     .text = main_window::kOProgramie,
     .menu = Menu::kPomoc,
     .key = Key::kNone,
     .actor = Actor::kFrontEnd,
     .enabled_by = 0,
     .switches_on = 0,
     .switches_off = 0,
     .partition = Partition::kStays},
};

constexpr MenuRow kMenus[] = {
    {Menu::kPomiary, "measurements", measurements::kMenu},
    {Menu::kPomoc, "help", main_window::kPomoc},
};

// a row's place is its command's number, so that a command finds its row at once
constexpr bool rows_in_order() {
  for (std::size_t i = 0; i < std::size(kCommands); ++i) {
    if (static_cast<std::size_t>(kCommands[i].command) != i) return false;
  }
  return true;
}
static_assert(rows_in_order(), "the commands' rows stand in the order of their numbers");

}  // namespace

std::span<const CommandRow> command_rows() { return kCommands; }

std::span<const MenuRow> menu_rows() { return kMenus; }

const CommandRow& command_row(Command command) {
  return kCommands[static_cast<std::size_t>(command)];
}

}  // namespace run
