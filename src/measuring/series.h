// A series of runs of one setting, with the seeds s, s+1, …, computed at full speed without
// drawing: in a second, what ten groups of a class measure in a lesson, with the spread that
// shows how much one run can mislead. The work is done a slice at a time, so that a window
// stays responsive while it goes on.
#pragma once

#include <optional>
#include <vector>

#include "gas/model.h"
#include "measuring/recording.h"
#include "run_control/run_control.h"
#include "run_control/start_settings.h"
#include "text/translatable.h"

namespace measuring {

/// The runs of a series when a user does not choose, and the most there can be.
inline constexpr int kSeriesRuns = 10;
inline constexpr int kMaxSeriesRuns = 100;

/// Time steps a slice of a series' work makes at most: a few milliseconds natively, so that a
/// front end between two slices still draws its frames at their pace.
inline constexpr int kSeriesSlice = 500;

/// A series being computed. Each run is recorded from Start, tick by tick as the program
/// records a run at full speed, until the red gas's share of the left half has first been 50 %
/// or less and kCrossingSeconds have passed, or its record is full (Recording::kMaxTicks).
class Series {
 public:
  /// `runs` runs (1..kMaxSeriesRuns, any other count brought within) of `settings`, whose seed
  /// (0 where it gives none) is the first run's; each next run has the seed after, 0 after
  /// run::kMaxSeed.
  Series(const run::StartSettings& settings, int runs);
  Series(const Series&) = delete;
  Series& operator=(const Series&) = delete;

  /// Makes at most `steps` time steps of the runs still to do. Returns whether every run is done.
  bool Advance(int steps);

  /// The runs asked for.
  int size() const { return size_; }
  /// The runs done, each numbered 0 until the recording keeps it (see Recording::AddSeries).
  const std::vector<RunRecord>& runs() const { return runs_; }
  std::vector<RunRecord> TakeRuns() { return std::move(runs_); }
  bool finished() const { return static_cast<int>(runs_.size()) == size_; }

 private:
  // begins the next run from its seed
  void Begin();

  run::StartSettings settings_;
  int size_;
  std::vector<RunRecord> runs_;
  gas::SimulationState state_;
  std::optional<run::RunControl> control_;  // the run being computed
  RunRecord current_;
};

/// What the series window says, in the catalogue's language: its title (the command's text
/// without its dots), what a series from the seed `seed` is, how far one has come ("3 z 10
/// przebiegów") and that `series` is done.
std::string series_title(const text::Catalog& catalog);
std::string series_about(std::uint32_t seed, const text::Catalog& catalog);
std::string series_count(int done, int size, const text::Catalog& catalog);
std::string series_done(const SeriesRecord& series, const text::Catalog& catalog);

}  // namespace measuring
