/*
 * Makes a batch of runs one after another, each from the next seed, without drawing them. Begin
 * sets up a run and its tick 0; Advance steps it, stores it once complete and begins the next. An
 * unfinished run waits in current_ between calls, so the work can be done in slices.
 */
#include "measuring/series.h"

#include <algorithm>

#include "measuring/mixing_table.h"
#include "text/program_texts.h"

namespace measuring {

namespace {

// the tick from which a run of the series has been long enough for the crossings' window
constexpr int kCrossingTicks = kCrossingSeconds * 1000 / run::kTickInterval;

// whether a run has all a series measures of it: both thresholds and the crossings' window
bool complete(const RunRecord& run) {
  const int last = run.last_tick();
  // The last threshold is the lowest, so reaching it means the others were reached too. A share
  // that dips to 50 before the window has passed does not end the run; the tick limit ends one
  // that never mixes.
  return last >= kCrossingTicks &&
         (run.ticks.back().gauge1 <= kThresholds.back() || last + 1 == Recording::kMaxTicks);
}

}  // namespace

Series::Series(const run::StartSettings& settings, int runs)
    : settings_(settings), size_(std::clamp(runs, 1, kMaxSeriesRuns)) {
  // The seed must hold a value, as Advance increments it in place: from 7, three runs use 7, 8 and
  // 9.
  settings_.seed = settings.seed.value_or(0);
  runs_.reserve(static_cast<std::size_t>(size_));
  Begin();
}

void Series::Begin() {
  control_.emplace(state_, settings_);
  control_->Run(run::Command::kStart);
  current_ = {};
  current_.settings = run_settings(*control_);
  // Tick 0 has no earlier gauge to keep, so 100 stands in should the left half be empty.
  current_.ticks.push_back(tick_record(gas::count_halves(state_), 100));
}

bool Series::Advance(int steps) {
  for (int step = 0; step < steps && !finished(); ++step) {
    control_->AnimationTick();
    current_.ticks.push_back(tick_record(gas::count_halves(state_), current_.ticks.back().gauge1));
    if (!complete(current_)) continue;
    current_.ticks.shrink_to_fit();
    runs_.push_back(std::move(current_));
    if (finished()) break;
    ++*settings_.seed;
    Begin();
  }
  return finished();
}

std::string series_title(const text::Catalog& catalog) {
  std::string title = catalog.translate(text::measurements::kSeriesCommand);
  constexpr std::string_view kDots = "…";
  // size() counts bytes, so the whole multibyte character goes.
  if (title.ends_with(kDots)) title.resize(title.size() - kDots.size());
  return title;
}

std::string series_about(std::uint32_t seed, const text::Catalog& catalog) {
  return text::arg(catalog.translate(text::measurements::kSeriesAbout), {std::to_string(seed)});
}

std::string series_count(int done, int size, const text::Catalog& catalog) {
  return text::arg(catalog.translate(text::measurements::kSeriesCount),
                   {std::to_string(done), std::to_string(size)});
}

std::string series_done(const SeriesRecord& series, const text::Catalog& catalog) {
  return text::arg(catalog.translate(text::measurements::kSeriesDone),
                   {std::to_string(series.number), std::to_string(series.runs.size())});
}

}  // namespace measuring
