#include "measuring/mixing_table.h"

#include <algorithm>
#include <cmath>

#include "gas/gases.h"
#include "measuring/format.h"
#include "run_control/start_settings.h"
#include "text/program_texts.h"

namespace measuring {

namespace {

double molar_mass(int place) { return gas::kSpecies[static_cast<std::size_t>(place)].molar_mass; }

bool unequal_masses(const RunRecord& run) {
  return molar_mass(run.settings.red) != molar_mass(run.settings.yellow);
}

// Graham's law: the root of the heavier gas's molar mass over the lighter's
double graham_ratio(const RunRecord& run) {
  const double red = molar_mass(run.settings.red), yellow = molar_mass(run.settings.yellow);
  return std::sqrt(std::max(red, yellow) / std::min(red, yellow));
}

}  // namespace

std::optional<CrossingRatio> crossing_ratio(const RunRecord& run) {
  const int last = kCrossingSeconds * 1000 / run::kTickInterval;
  if (!unequal_masses(run) || run.last_tick() < last) return std::nullopt;
  // the red gas's molecules in the right half and the yellow gas's in the left, after each tick
  long red = 0, yellow = 0;
  for (int tick = 1; tick <= last; ++tick) {
    const TickRecord& record = run.ticks[static_cast<std::size_t>(tick)];
    red += run.per_gas() - record.red_left;
    yellow += record.yellow_left;
  }
  const bool red_lighter = molar_mass(run.settings.red) < molar_mass(run.settings.yellow);
  const long light = red_lighter ? red : yellow, heavy = red_lighter ? yellow : red;
  if (heavy == 0) return std::nullopt;
  return CrossingRatio{static_cast<double>(light) / static_cast<double>(heavy), graham_ratio(run)};
}

MixingTable mixing_table(const Recording& recording, const text::Catalog& catalog) {
  using namespace text::measurements;
  MixingTable table;
  table.headings = {catalog.translate(kRunColumn), catalog.translate(kTemperatureColumn),
                    catalog.translate(kParticlesColumn), catalog.translate(kSeedColumn),
                    catalog.translate(kDurationColumn)};
  for (const int threshold : kThresholds) {
    table.headings.push_back(
        text::arg(catalog.translate(kThresholdColumn), {std::to_string(threshold)}));
  }
  // Graham's law's columns, while a run kept has gases of unequal masses
  const bool graham = std::any_of(recording.runs().begin(), recording.runs().end(), unequal_masses);
  if (graham) {
    table.headings.push_back(catalog.translate(kGasesColumn));
    table.headings.push_back(
        text::arg(catalog.translate(kCrossingColumn), {std::to_string(kCrossingSeconds)}));
    table.headings.push_back(catalog.translate(kGrahamColumn));
  }
  const std::string none = catalog.translate(kNone);
  for (const RunRecord& run : recording.runs()) {
    std::vector<std::string>& row = table.rows.emplace_back();
    row = {std::to_string(run.number), std::to_string(run.settings.temperature),
           particles_name(run.settings.particles, catalog), std::to_string(run.settings.seed),
           seconds_to_tenth(tick_milliseconds(run.last_tick()), catalog)};
    for (const int threshold : kThresholds) {
      const std::optional<int> tick = run.first_tick_at_or_below(threshold);
      row.push_back(tick ? seconds_to_tenth(tick_milliseconds(*tick), catalog) : none);
    }
    if (graham) {
      row.push_back(run::gas_formula_text(run.settings.red) + '/' +
                    run::gas_formula_text(run.settings.yellow));
      const std::optional<CrossingRatio> ratio = crossing_ratio(run);
      row.push_back(ratio ? decimal(ratio->measured, 2, catalog) : none);
      row.push_back(unequal_masses(run) ? decimal(graham_ratio(run), 2, catalog) : none);
    }
  }
  return table;
}

}  // namespace measuring
