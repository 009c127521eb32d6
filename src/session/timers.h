// The session's two timers, the animation and the clock, for a front end that has one timer of
// its own: after each command or setting it lets them follow the run, then waits until DueIn
// and advances the session by the ticks then due.
#pragma once

#include "run_control/tick.h"
#include "run_control/ticker.h"
#include "session/session.h"

namespace session {

class Timers {
 public:
  /// Both timers as `session`'s switches have them at `now`.
  Timers(const Session& session, double now) { Follow(session, now); }

  /// Switches each timer on or off as `session`'s switches have it at `now` (both off once it
  /// has ended); a timer that stays on keeps its phase.
  void Follow(const Session& session, double now);
  /// Runs each timer's tick if it is due at `now`, the clock's first; a late tick is not made
  /// up. Returns the Change bits.
  int Advance(Session& session, double now);
  /// Milliseconds from `now` to the next tick; infinity when nothing ticks.
  double DueIn(double now) const;

 private:
  run::Ticker animation_{run::kTickInterval};
  run::Ticker clock_{run::kClockInterval};
};

}  // namespace session
