/*
 * Keeps runs tick by tick in a bounded queue, with finished series in a second one. Begin opens a
 * run, Record extends it, GoBack shortens it and End closes it; between runs Record, GoBack and
 * End do nothing. A run's tick number is its index in ticks, while its traced molecules lie in a
 * shorter list offset by traced_from.
 */
#include "measuring/recording.h"

#include <algorithm>

namespace measuring {

TickRecord tick_record(const gas::HalfCounts& halves, int gauge1_before) {
  const int gauge1 = gas::red_share_of_left_half(halves).value_or(gauge1_before);
  const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
  return {.gauge1 = byte(gauge1),
          .gauge2 = byte(100 - gauge1),
          .red_left = byte(halves.red_left),
          .yellow_left = byte(halves.yellow_left)};
}

RunSettings run_settings(const run::RunControl& control) {
  return {.temperature = control.temperature(),
          .particles = control.simulation().n_particles,
          .seed = control.seed(),
          .red = control.species(gas::Gas::kRed),
          .yellow = control.species(gas::Gas::kYellow)};
}

std::optional<int> RunRecord::first_tick_at_or_below(int percent) const {
  // The share can rise again afterwards; the first tick that meets the limit still counts.
  for (std::size_t tick = 0; tick < ticks.size(); ++tick) {
    if (ticks[tick].gauge1 <= percent) return static_cast<int>(tick);
  }
  return std::nullopt;
}

int RunRecord::across(gas::Gas which, int tick) const {
  const TickRecord& record = ticks[static_cast<std::size_t>(tick)];
  // Red starts in the left half and yellow in the right. With 38 of each gas and 30 red left, 8
  // red are across.
  return which == gas::Gas::kRed ? per_gas() - record.red_left : record.yellow_left;
}

bool unequal_masses(const RunSettings& settings) {
  return gas::molar_mass(settings.red) != gas::molar_mass(settings.yellow);
}

gas::Gas lighter_gas(const RunSettings& settings) {
  // Equal masses give yellow, so ask unequal_masses first.
  return gas::molar_mass(settings.red) < gas::molar_mass(settings.yellow) ? gas::Gas::kRed
                                                                          : gas::Gas::kYellow;
}

TracedTick RunRecord::traced_at(int tick) const {
  // With traced_from 40, tick 42 is entry 2 and tick 39 gives an empty trace.
  const int index = tick - traced_from;
  if (index < 0 || index >= static_cast<int>(traced.size())) return {};
  return traced[static_cast<std::size_t>(index)];
}

namespace {

// `traced` at the run's last tick: kept from the first tick a molecule is traced on
void keep_traced(RunRecord& run, const TracedTick& traced) {
  // Call this after the tick is pushed, since last_tick() gives the start. Once tracing has begun,
  // ticks without a molecule are stored too, or later entries would slip out of step.
  if (run.traced.empty()) {
    if (traced.molecule == 0) return;
    run.traced_from = run.last_tick();
  }
  run.traced.push_back(traced);
}

}  // namespace

void Recording::Begin(const RunSettings& settings, const TickRecord& start,
                      const TracedTick& traced) {
  if (runs_.size() == kMaxRuns) runs_.pop_front();
  RunRecord& run = runs_.emplace_back();
  run.number = next_number_++;
  run.settings = settings;
  // a whole run's room at once, so that recording a tick never moves the record
  run.ticks.reserve(kMaxTicks);
  run.ticks.push_back(start);
  keep_traced(run, traced);
  running_ = true;
  ++revision_;
}

void Recording::Record(const TickRecord& tick, const TracedTick& traced) {
  if (!running_) return;
  RunRecord& run = runs_.back();
  if (static_cast<int>(run.ticks.size()) == kMaxTicks) {
    // The revision moves once, when the run is first cut; further ticks change nothing that is
    // kept.
    if (!run.cut) ++revision_;
    run.cut = true;
    return;
  }
  run.ticks.push_back(tick);
  keep_traced(run, traced);
  ++revision_;
}

void Recording::GoBack(int tick) {
  if (!running_ || tick < 0) return;
  RunRecord& run = runs_.back();
  const auto kept = static_cast<std::size_t>(tick) + 1;
  // a run beyond its record's end stays cut until it is back within it
  run.cut = kept > run.ticks.size();
  if (run.cut) return;
  run.ticks.resize(kept);
  // From traced_from 40, going back to tick 50 keeps 11 entries; going back to 30 gives -9,
  // clamped to none.
  const int traced = tick + 1 - run.traced_from;
  run.traced.resize(
      static_cast<std::size_t>(std::clamp(traced, 0, static_cast<int>(run.traced.size()))));
  if (run.traced.empty()) run.traced_from = 0;
  ++revision_;
}

void Recording::End() {
  if (!running_) return;
  running_ = false;
  ++revision_;
}

void Recording::AddSeries(std::vector<RunRecord> runs, int asked) {
  if (runs.empty()) return;
  if (series_.size() == kMaxSeries) series_.pop_front();
  SeriesRecord& series = series_.emplace_back();
  series.number = next_series_++;
  series.asked = asked;
  series.runs = std::move(runs);
  // Series runs draw on the same counter as Begin, so no two runs share a number.
  for (RunRecord& run : series.runs) run.number = next_number_++;
  ++revision_;
}

std::vector<const RunRecord*> Recording::all_runs() const {
  std::vector<const RunRecord*> all;
  // The pointers lead into the queues and hold until their run is dropped.
  for (const RunRecord& run : runs_) all.push_back(&run);
  for (const SeriesRecord& series : series_) {
    for (const RunRecord& run : series.runs) all.push_back(&run);
  }
  return all;
}

}  // namespace measuring
