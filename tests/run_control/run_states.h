// The nine states a run can reach and the commands that lead to each, shared by the run
// control's own tests and the window's tests of how it shows them.
#pragma once

#include <array>
#include <ostream>
#include <vector>

#include "run_control/run_control.h"

namespace run_test {

/// What a run shows: its switches and the partition.
struct RunState {
  run::Switches switches;
  bool partition_removed;
  bool operator==(const RunState&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const RunState& s) {
  const run::Switches& on = s.switches;
  return os << "Start " << on.start << " Pauza " << on.pauza << " Kontynuacja " << on.kontynuacja
            << " Restart " << on.restart << " settings " << on.settings << " animation "
            << on.animation << " clock " << on.clock << " partition_removed "
            << s.partition_removed;
}

/// The nine reachable states, numbered from 1: Start, Pauza, Kontynuacja, Restart, settings,
/// animation, clock; partition removed.
inline constexpr std::array<RunState, 10> kStates{{
    {},
    {{true, true, true, false, true, true, false}, false},
    {{false, true, true, true, false, true, true}, true},
    {{false, true, false, true, false, true, true}, true},
    {{false, false, true, true, false, false, false}, true},
    {{true, true, false, true, true, true, false}, false},
    {{true, false, true, true, true, false, false}, false},
    {{false, false, true, true, false, false, true}, true},
    {{true, true, false, false, true, true, true}, false},
    {{true, true, false, true, true, true, true}, false},
}};

/// The menu's run commands, and the two settings.
enum Command {
  kStart,
  kPauza,
  kKontynuacja,
  kRestart,
  kTemperature,
  kParticles,
  kKrok,
  kKrokWstecz
};

/// The commands that lead from start-up to each state.
inline const std::vector<Command> kPaths[10] = {
    {},
    {},
    {kStart},
    {kStart, kKontynuacja},
    {kStart, kPauza},
    {kPauza, kRestart},
    {kPauza},
    {kPauza, kStart},
    {kKontynuacja},
    {kPauza, kKontynuacja},
};

}  // namespace run_test
