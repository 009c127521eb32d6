// A repeating timer run by its owner's clock: the one rule of when a tick is due, followed by
// every front end's timers.
#pragma once

namespace run {

/// Ticks every interval while enabled. Switching it on while it is on keeps its phase;
/// switching it on from off starts a fresh interval, so its first tick comes one whole
/// interval later; switching it off drops the part of the interval already run. A late tick
/// is not made up: the next one comes an interval after it.
class Ticker {
 public:
  /// interval: milliseconds between ticks, above 0.
  explicit Ticker(double interval) : interval_(interval) {}

  /// Switches the ticker on or off at `now`, milliseconds on the owner's clock.
  void SetEnabled(bool enabled, double now);
  bool enabled() const { return enabled_; }

  /// Whether a tick is due at `now`; if so, the tick is taken and the next one set.
  bool Take(double now);
  /// Milliseconds from `now` to the next tick: 0 when one is due, infinity while off.
  double DueIn(double now) const;

 private:
  double interval_;
  bool enabled_ = false;
  double next_ = 0;  // when the next tick is due, while enabled
};

}  // namespace run
