#include "run_control/ticker.h"

#include <algorithm>
#include <limits>

namespace run {

void Ticker::SetEnabled(bool enabled, double now) {
  if (enabled && !enabled_) next_ = now + interval_;
  enabled_ = enabled;
}

bool Ticker::Take(double now) {
  if (!enabled_ || now < next_) return false;
  next_ += interval_;
  // behind by a whole interval or more: start afresh from now instead of catching up
  if (next_ <= now) next_ = now + interval_;
  return true;
}

double Ticker::DueIn(double now) const {
  if (!enabled_) return std::numeric_limits<double>::infinity();
  return std::max(0.0, next_ - now);
}

}  // namespace run
