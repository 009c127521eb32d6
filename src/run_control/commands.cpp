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
     .actor = Actor::kRun,
     .enabled_by = kStartEnabled,
     .switches_on = kRestartEnabled | kClockRuns,
     .switches_off = kStartEnabled | kSettingsEnabled,
     .partition = Partition::kRemoved},
    // Pauza stops the animation and the clock; the picture and the count keep their values
    {.command = Command::kPauza,
     .name = "pause",
     .text = main_window::kPauza,
     .actor = Actor::kRun,
     .enabled_by = kPauzaEnabled,
     .switches_on = kRestartEnabled | kKontynuacjaEnabled,
     .switches_off = kAnimationRuns | kClockRuns | kPauzaEnabled},
    // Kontynuacja sets the animation and the clock going, whether or not anything was paused
    {.command = Command::kKontynuacja,
     .name = "resume",
     .text = main_window::kKontynuacja,
     .actor = Actor::kRun,
     .enabled_by = kKontynuacjaEnabled,
     .switches_on = kAnimationRuns | kClockRuns | kPauzaEnabled,
     .switches_off = kKontynuacjaEnabled},
    // Krok, while the gas stands still, makes one time step: a frame, and a tick of the run
    {.command = Command::kKrok,
     .name = "step",
     .text = main_window::kKrok,
     .key = Key::kStep,
     .actor = Actor::kRun,
     .disabled_by = kAnimationRuns,
     .steps = Steps::kForward},
    // Krok wstecz, while the gas stands still, goes back to the tick before
    {.command = Command::kKrokWstecz,
     .name = "stepBack",
     .text = main_window::kKrokWstecz,
     .key = Key::kStepBack,
     .actor = Actor::kRun,
     .disabled_by = kAnimationRuns,
     .steps = Steps::kBack},
    // Restart puts the partition back, builds a new state and stops the clock at 0
    {.command = Command::kRestart,
     .name = "restart",
     .text = main_window::kRestart,
     .actor = Actor::kRun,
     .enabled_by = kRestartEnabled,
     .switches_on = kAnimationRuns | kPauzaEnabled | kStartEnabled | kSettingsEnabled,
     .switches_off = kClockRuns | kKontynuacjaEnabled,
     .partition = Partition::kBack},
    {.command = Command::kKoniec, .name = "end", .text = main_window::kKoniec, .key = Key::kQuit},
    // the gas shown at a quarter of its speed, the run the same
    {.command = Command::kZwolnioneTempo,
     .name = "slow",
     .text = view::kZwolnioneTempo,
     .menu = Menu::kWidok,
     .actor = Actor::kSession,
     .checkable = true},
    // one molecule followed, with its path and its numbers
    {.command = Command::kSledzonaCzasteczka,
     .name = "trace",
     .text = view::kSledzonaCzasteczka,
     .menu = Menu::kWidok,
     .actor = Actor::kSession,
     .checkable = true},
    // the next molecule followed, or the first
    {.command = Command::kNastepnaCzasteczka,
     .name = "nextMolecule",
     .text = view::kNastepnaCzasteczka,
     .menu = Menu::kKeyOnly,
     .key = Key::kNextMolecule,
     .actor = Actor::kSession},
    // the gas heard: off at start, so that a class of devices does not start sounding at once
    {.command = Command::kDzwiek,
     .name = "sound",
     .text = view::kDzwiek,
     .menu = Menu::kWidok,
     .key = Key::kSound,
     .actor = Actor::kSession,
     .checkable = true},
    {.command = Command::kWykresMieszania,
     .name = "plot",
     .text = measurements::kPlotCommand,
     .menu = Menu::kPomiary},
    {.command = Command::kOdsluchajWykres,
     .name = "playPlot",
     .text = measurements::kPlayPlotCommand,
     .menu = Menu::kPomiary},
    {.command = Command::kSeriaPomiarow,
     .name = "series",
     .text = measurements::kSeriesCommand,
     .menu = Menu::kPomiary},
    {.command = Command::kZapiszPomiary,
     .name = "save",
     .text = measurements::kSaveCommand,
     .menu = Menu::kPomiary,
     .key = Key::kSave},
    {.command = Command::kPowtorzDoswiadczenie,
     .name = "repeat",
     .text = measurements::kRepeatCommand,
     .menu = Menu::kPomiary},
    {.command = Command::kOpisProgramu,
     .name = "description",
     .text = main_window::kOpisProgramu,
     .menu = Menu::kPomoc,
     .key = Key::kHelpContents},
    {.command = Command::kOProgramie,
     .name = "about",
     .text = main_window::kOProgramie,
     .menu = Menu::kPomoc},
};

constexpr MenuRow kMenus[] = {
    {Menu::kGazy, "gases", gases::kMenu, true},
    {Menu::kWidok, "view", view::kMenu},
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

std::string_view key_text(Key key) {
  switch (key) {
    case Key::kStep:
      return ".";
    case Key::kStepBack:
      return ",";
    case Key::kNextMolecule:
      return "M";
    case Key::kSound:
      return "D";
    case Key::kNone:
    case Key::kQuit:
    case Key::kSave:
    case Key::kHelpContents:
      break;
  }
  return "";
}

std::span<const CommandRow> command_rows() { return kCommands; }

std::span<const MenuRow> menu_rows() { return kMenus; }

const CommandRow& command_row(Command command) {
  return kCommands[static_cast<std::size_t>(command)];
}

}  // namespace run
