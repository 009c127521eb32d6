#include "app/view_descriptions.h"

#include <cmath>

#include "gas/measurements.h"
#include "views/speed_view.h"

namespace {

// a speed as a reader hears it: a whole number, halves to even
QString whole(double value) { return QString::number(std::nearbyint(value), 'f', 0); }

}  // namespace

QString ViewDescriptions::vessel(const gas::SimulationState& state) {
  const gas::HalfCounts counts = gas::count_halves(state);
  const QString partition =
      state.partition_removed ? tr("Przegroda usunięta.") : tr("Przegroda stoi.");
  return partition + u' ' +
         tr("W lewej połowie czerwone: %1, żółte: %2. W prawej połowie czerwone: %3, żółte: %4.")
             .arg(counts.red_left)
             .arg(counts.yellow_left)
             .arg(counts.red_right)
             .arg(counts.yellow_right);
}

QString ViewDescriptions::speeds(const gas::SimulationState& state) {
  const gas::SpeedHistogram histogram = gas::speed_histogram(state);
  int fullest = 1;
  for (int bin = 2; bin <= gas::kSpeedBins; ++bin) {
    if (histogram.counts[bin] > histogram.counts[fullest]) fullest = bin;
  }
  const double fullest_speed = (fullest - 1) * gas::kSpeedBinWidth;
  QString text =
      tr("Najwięcej cząstek, %1, ma prędkość około %2; krzywa ma szczyt przy prędkości około %3.")
          .arg(histogram.counts[fullest])
          .arg(whole(fullest_speed))
          .arg(whole(views::curve_peak_speed(state.temperature)));
  text += u' ' + tr("Średnia prędkość: %1.").arg(whole(gas::mean_speed(state)));
  if (histogram.beyond > 0) {
    text += u' ' + tr("Szybszych niż %1, poza wykresem: %2.")
                       .arg(whole((gas::kSpeedBins - 0.5) * gas::kSpeedBinWidth))
                       .arg(histogram.beyond);
  }
  return text;
}
