#include "views/speed_summary.h"

#include "gas/measurements.h"
#include "views/nearest.h"
#include "views/speed_view.h"

namespace views {

namespace {

// a speed as a reader hears it; the model keeps every speed finite and far inside the int
// range, and anything else is never converted
int whole(double speed) { return nearest(speed).value_or(0); }

}  // namespace

SpeedSummary speed_summary(const gas::SimulationState& state) {
  return speed_summary(state, curve_peak_speed(state.temperature));
}

SpeedSummary speed_summary(const gas::SimulationState& state, double curve_peak_speed) {
  const gas::SpeedHistogram histogram = gas::speed_histogram(state);
  int fullest = 1;
  for (int bin = 2; bin <= gas::kSpeedBins; ++bin) {
    if (histogram.counts[bin] > histogram.counts[fullest]) fullest = bin;
  }
  return {.fullest_count = histogram.counts[fullest],
          .fullest_speed = whole((fullest - 1) * gas::kSpeedBinWidth),
          .curve_peak_speed = whole(curve_peak_speed),
          .mean_speed = whole(gas::mean_speed(state)),
          .beyond = histogram.beyond,
          .beyond_speed = whole((gas::kSpeedBins - 0.5) * gas::kSpeedBinWidth)};
}

}  // namespace views
