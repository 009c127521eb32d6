#include "measuring/series.h"

#include <algorithm>

#include "measuring/mixing_table.h"

namespace measuring {

namespace {

// the tick from which a run of the series has been long enough for the crossings' window
constexpr int kCrossingTicks = kCrossingSeconds * 1000 / run::kTickInterval;

// whether a run has all a series measures of it: both thresholds and the crossings' window
bool complete(const RunRecord& run) {
  const int last = run.last_tick();
  return last >= kCrossingTicks &&
         (run.ticks.back().gauge1 <= kThresholds.back() || last + 1 == Recording::kMaxTicks);
}

}  // namespace

Series::Series(const run::StartSettings& settings, int runs)
    : settings_(settings), size_(std::clamp(runs, 1, kMaxSeriesRuns)) {
  settings_.seed = settings.seed.value_or(0);
  runs_.reserve(static_cast<std::size_t>(size_));
  Begin();
}

void Series::Begin() {
  control_.emplace(state_, settings_);
  control_->Run(run::Command::kStart);
  current_ = {};
  current_.settings = run_settings(*control_);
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

}  // namespace measuring
