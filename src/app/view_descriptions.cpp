/*
 * Turns a simulation state into translated sentences, computed afresh on each call with nothing
 * kept between calls. The counting and the statistics come from the gas and views helpers; only
 * the wording is done here.
 */
#include "app/view_descriptions.h"

#include "gas/measurements.h"
#include "views/speed_summary.h"

QString ViewDescriptions::vessel(const gas::SimulationState& state) {
  const gas::HalfCounts counts = gas::count_halves(state);
  const QString partition =
      state.partition_removed ? tr("Przegroda usunięta.") : tr("Przegroda stoi.");
  // Each arg() fills the lowest-numbered marker left, so the calls must stay in the order %1 to
  // %4, while a translation may place the markers in another order.
  return partition + u' ' +
         tr("W lewej połowie czerwone: %1, żółte: %2. W prawej połowie czerwone: %3, żółte: %4.")
             .arg(counts.red_left)
             .arg(counts.yellow_left)
             .arg(counts.red_right)
             .arg(counts.yellow_right);
}

QString ViewDescriptions::speeds(const gas::SimulationState& state) {
  const views::SpeedSummary summary = views::speed_summary(state);
  QString text =
      tr("Najwięcej cząstek, %1, ma prędkość około %2; krzywa ma szczyt przy prędkości około %3.")
          .arg(summary.fullest_count)
          .arg(summary.fullest_speed)
          .arg(summary.curve_peak_speed);
  text += u' ' + tr("Średnia prędkość: %1.").arg(summary.mean_speed);
  // With no particle beyond the picture the sentence is left out, rather than reporting a zero.
  if (summary.beyond > 0) {
    text +=
        u' ' +
        tr("Szybszych niż %1, poza wykresem: %2.").arg(summary.beyond_speed).arg(summary.beyond);
  }
  return text;
}
