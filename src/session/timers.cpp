/*
 * Session state gates two independent tickers: Follow decides which run, DueIn gives the nearer
 * due time, and Advance hands each due tick to the session, merging the returned bits.
 */
#include "session/timers.h"

#include <algorithm>

namespace session {

void Timers::Follow(const Session& session, double now) {
  animation_.SetEnabled(!session.ended() && session.switches().animation, now);
  clock_.SetEnabled(!session.ended() && session.switches().clock, now);
}

int Timers::Advance(Session& session, double now) {
  int changes = 0;
  if (clock_.Take(now)) changes |= session.ClockTick();
  if (animation_.Take(now)) changes |= session.AnimationTick(now);
  return changes;
}

double Timers::DueIn(double now) const {
  return std::min(animation_.DueIn(now), clock_.DueIn(now));
}

}  // namespace session
