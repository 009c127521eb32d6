/*
 * Turns recorded runs into table text, one row per run in mixing_table and one per series in
 * series_table. Both read when the mixing fell to each threshold and, for gases of unequal masses,
 * compare the measured crossing ratio with Graham's law. Series figures are gathered as numbers
 * first and formatted afterwards. Headings and cells are appended separately, so their order and
 * the condition for the optional columns must stay in step.
 */
#include "measuring/mixing_table.h"

#include <algorithm>
#include <cmath>

#include "gas/gases.h"
#include "measuring/format.h"
#include "run_control/start_settings.h"
#include "text/program_texts.h"

namespace measuring {

namespace {

// Graham's law: the root of the heavier gas's molar mass over the lighter's
double graham_ratio(const RunRecord& run) {
  // Taking the larger over the smaller keeps the result at 1 or more whichever colour is heavier:
  // masses 2 and 32 give the root of 16, which is 4.
  const double red = gas::molar_mass(run.settings.red);
  const double yellow = gas::molar_mass(run.settings.yellow);
  return std::sqrt(std::max(red, yellow) / std::min(red, yellow));
}

// the lighter gas's molecules in the other half and the heavier's, each summed over the run's
// ticks up to kCrossingSeconds; none for a run of equal masses or one not yet that long
struct Crossings {
  long light = 0, heavy = 0;
};
std::optional<Crossings> crossings(const RunRecord& run) {
  const int last = kCrossingSeconds * 1000 / run::kTickInterval;
  // A shorter run is refused rather than counted in part, so all the sums cover the same span and
  // can be pooled across runs.
  if (!unequal_masses(run.settings) || run.last_tick() < last) return std::nullopt;
  const gas::Gas lighter = lighter_gas(run.settings);
  Crossings sums;
  // Each tick adds the molecules across at that moment, so one that stays across for ten ticks
  // counts ten times. Tick 0 is left out.
  for (int tick = 1; tick <= last; ++tick) {
    sums.light += run.across(lighter, tick);
    sums.heavy += run.across(other(lighter), tick);
  }
  return sums;
}

// Callers check that heavy is above zero first. Both counts are converted before dividing, which
// keeps the fraction.
double ratio(long light, long heavy) {
  return static_cast<double>(light) / static_cast<double>(heavy);
}

// "value [lower–upper]", the quartiles' spread beside a value, each with `digits` decimals
std::string spread_text(double value, const Quartiles& q, int digits,
                        const text::Catalog& catalog) {
  return decimal(value, digits, catalog) + " [" + decimal(q.lower, digits, catalog) + "–" +
         decimal(q.upper, digits, catalog) + "]";
}

}  // namespace

std::optional<CrossingRatio> crossing_ratio(const RunRecord& run) {
  const std::optional<Crossings> counted = crossings(run);
  // No ratio either when the run does not qualify or when no heavier molecule was across at any
  // counted tick.
  if (!counted || counted->heavy == 0) return std::nullopt;
  return CrossingRatio{ratio(counted->light, counted->heavy), graham_ratio(run)};
}

SeriesFigures series_figures(const SeriesRecord& series) {
  SeriesFigures figures;
  for (std::size_t i = 0; i < kThresholds.size(); ++i) {
    std::vector<double> seconds;
    for (const RunRecord& run : series.runs) {
      // Runs that never got down to the threshold are left out of the quartiles, so reached
      // records how many runs the median rests on.
      if (const std::optional<int> tick = run.first_tick_at_or_below(kThresholds[i])) {
        seconds.push_back(static_cast<double>(tick_milliseconds(*tick)) / 1000);
      }
    }
    figures.seconds[i] = quartiles(seconds);
    figures.reached[i] = static_cast<int>(seconds.size());
  }
  // Pooling adds the counts before dividing, so runs with more crossings weigh more: 90/30 and
  // 10/10 pool to 100/40 = 2.5, while their separate ratios, 3 and 1, average 2.
  Crossings pooled;
  std::vector<double> ratios;
  for (const RunRecord& run : series.runs) {
    const std::optional<Crossings> counted = crossings(run);
    if (!counted) continue;
    pooled.light += counted->light;
    pooled.heavy += counted->heavy;
    // A run without heavier crossings has no ratio of its own, but its lighter count has already
    // gone into the pool.
    if (counted->heavy > 0) ratios.push_back(ratio(counted->light, counted->heavy));
  }
  // A positive pooled count means at least one run had a positive one, so ratios is not empty
  // here.
  if (pooled.heavy > 0) {
    figures.pooled_ratio = ratio(pooled.light, pooled.heavy);
    figures.ratios = quartiles(ratios);
  }
  // The first run's gases stand for the whole series; equal masses give 1.
  if (!series.runs.empty()) figures.theory = graham_ratio(series.runs.front());
  return figures;
}

MixingTable series_table(const Recording& recording, const text::Catalog& catalog) {
  using namespace text::measurements;
  MixingTable table;
  // Without any series the table stays wholly empty, headings included; mixing_table, in contrast,
  // writes its headings even without runs.
  if (recording.series().empty()) return table;
  table.headings = {catalog.translate(kSeriesColumn),    catalog.translate(kTemperatureColumn),
                    catalog.translate(kParticlesColumn), catalog.translate(kGasesColumn),
                    catalog.translate(kSeedsColumn),     catalog.translate(kRunsColumn)};
  for (const int threshold : kThresholds) {
    table.headings.push_back(
        text::arg(catalog.translate(kThresholdColumn), {std::to_string(threshold)}));
  }
  const auto unequal = [](const SeriesRecord& series) {
    // Relies on each series holding at least one run, as do the row's first and last seeds below.
    return unequal_masses(series.runs.front().settings);
  };
  // One series of unequal masses brings in the columns for the whole table; series of equal masses
  // then show the "none" text there.
  const bool graham = std::any_of(recording.series().begin(), recording.series().end(), unequal);
  if (graham) {
    table.headings.push_back(
        text::arg(catalog.translate(kCrossingColumn), {std::to_string(kCrossingSeconds)}));
    table.headings.push_back(catalog.translate(kGrahamColumn));
  }
  const std::string none = catalog.translate(kNone);
  for (const SeriesRecord& series : recording.series()) {
    const RunSettings& first = series.runs.front().settings;
    const SeriesFigures figures = series_figures(series);
    std::vector<std::string>& row = table.rows.emplace_back();
    // Settings come from the first run, and the seeds span the first run's to the last one's, so a
    // single run with seed 7 reads "7–7".
    row = {std::to_string(series.number),
           std::to_string(first.temperature),
           particles_name(first.particles, catalog),
           run::gas_pair_text(first.red, first.yellow),
           std::to_string(first.seed) + "–" + std::to_string(series.runs.back().settings.seed),
           std::to_string(series.runs.size())};
    for (std::size_t i = 0; i < kThresholds.size(); ++i) {
      row.push_back(figures.reached[i] > 0
                        ? spread_text(figures.seconds[i].median, figures.seconds[i], 1, catalog)
                        : none);
    }
    if (graham) {
      // The pooled ratio is set together with the quartiles, so testing it covers both. The
      // brackets hold the spread of the separate runs' ratios, whose median may differ from the
      // pooled value in front.
      row.push_back(figures.pooled_ratio
                        ? spread_text(*figures.pooled_ratio, figures.ratios, 2, catalog)
                        : none);
      // Depends on the masses alone, so the theoretical value appears even while the runs are too
      // short for a measured one.
      row.push_back(unequal(series) ? decimal(figures.theory, 2, catalog) : none);
    }
  }
  return table;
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
  const bool graham =
      std::any_of(recording.runs().begin(), recording.runs().end(),
                  [](const RunRecord& run) { return unequal_masses(run.settings); });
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
      // The optional is tested, not the tick in it, so a threshold already met at tick 0 would
      // still print as a time.
      const std::optional<int> tick = run.first_tick_at_or_below(threshold);
      row.push_back(tick ? seconds_to_tenth(tick_milliseconds(*tick), catalog) : none);
    }
    if (graham) {
      row.push_back(run::gas_pair_text(run.settings.red, run.settings.yellow));
      const std::optional<CrossingRatio> ratio = crossing_ratio(run);
      // This cell can be "none" beside a filled Graham cell, for instance while the run is shorter
      // than kCrossingSeconds.
      row.push_back(ratio ? decimal(ratio->measured, 2, catalog) : none);
      row.push_back(unequal_masses(run.settings) ? decimal(graham_ratio(run), 2, catalog) : none);
    }
  }
  return table;
}

}  // namespace measuring
