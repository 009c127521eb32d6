// Every run of the experiment recorded tick by tick, so that a class can see how the gases
// mixed, read off when, and take the numbers to a spreadsheet.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "gas/gases.h"
#include "gas/measurements.h"
#include "measuring/trace.h"
#include "run_control/run_control.h"
#include "run_control/tick.h"

namespace measuring {

/// One tick of a run: the model's state after the tick's time step, as the gauges give it.
struct TickRecord {
  std::uint8_t gauge1;       ///< the red gas's share of the left half, percent
  std::uint8_t gauge2;       ///< the yellow gas's share of the left half, percent
  std::uint8_t red_left;     ///< red particles in the left half
  std::uint8_t yellow_left;  ///< yellow particles in the left half
  bool operator==(const TickRecord&) const = default;
};

/// The tick of a state whose halves hold `halves`: its gauges show the red gas's share of the left
/// half, or, where the left half is empty and the share undefined, keep `gauge1_before`.
TickRecord tick_record(const gas::HalfCounts& halves, int gauge1_before);

/// What a run was made with.
struct RunSettings {
  int temperature = 0;     ///< the temperature setting
  int particles = 0;       ///< particles in the vessel, both gases: 76 (N) or 152 (2N)
  std::uint32_t seed = 0;  ///< the seed of its state at Start: given back, it repeats the run
  int red = 0;             ///< the red gas's place in gas::kSpecies: helium, the model's own
  int yellow = 0;          ///< the yellow gas's
  bool operator==(const RunSettings&) const = default;
};

/// Whether the run's two gases differ in mass; and which of them is the lighter.
bool unequal_masses(const RunSettings& settings);
gas::Gas lighter_gas(const RunSettings& settings);
/// The other gas.
constexpr gas::Gas other(gas::Gas which) {
  return which == gas::Gas::kRed ? gas::Gas::kYellow : gas::Gas::kRed;
}

/// The settings of the run `control` runs or is about to.
RunSettings run_settings(const run::RunControl& control);

/// One run, from Start to the end of its record: tick 0 is the state at Start, tick k the state
/// after the model's k-th time step since, k x 33 ms of the run's time later (the clock's pace
/// at full speed, whatever the speed it was shown at).
struct RunRecord {
  int number = 0;  ///< 1 for the first run since the program started, and so on
  RunSettings settings;
  std::vector<TickRecord> ticks;
  /// The traced molecule at each tick from traced_from on, once one was traced in the run.
  std::vector<TracedTick> traced;
  int traced_from = 0;
  bool cut = false;  ///< the record stopped at its limit while the run went on
  bool operator==(const RunRecord&) const = default;

  /// Particles of each gas: half the particles.
  int per_gas() const { return settings.particles / 2; }
  /// The molecules of `which` in the half it did not start in, at `tick`.
  int across(gas::Gas which, int tick) const;
  /// The last tick recorded, 0 for a run just started.
  int last_tick() const { return static_cast<int>(ticks.size()) - 1; }
  /// The first tick at which the red gas's share of the left half was `percent` or less.
  std::optional<int> first_tick_at_or_below(int percent) const;
  /// The traced molecule at `tick`; its molecule is 0 where none was traced.
  TracedTick traced_at(int tick) const;
};

/// A tick's time, milliseconds from Start.
inline constexpr std::int64_t tick_milliseconds(int tick) {
  return static_cast<std::int64_t>(tick) * run::kTickInterval;
}

/// A series of runs of one setting (see Series), as kept.
struct SeriesRecord {
  int number = 0;  ///< 1 for the first series since the program started, and so on
  int asked = 0;   ///< the runs asked for: more than runs.size() where the series was stopped
  std::vector<RunRecord> runs;  ///< numbered among the recording's runs, with their seeds
};

/// Every run since the program started, the oldest first, within a bound: kMaxRuns runs of at
/// most kMaxTicks ticks each. A run beyond kMaxRuns drops the oldest; a run longer than kMaxTicks
/// keeps its first kMaxTicks ticks and is marked cut. The current run is never dropped.
class Recording {
 public:
  /// Runs kept at most.
  static constexpr std::size_t kMaxRuns = 20;
  /// Ticks kept of a run at most: 30 minutes of them, and tick 0.
  static constexpr int kMaxTicks = 30 * 60 * 1000 / run::kTickInterval + 1;
  /// Series kept at most: with kMaxSeriesRuns runs each, a few megabytes, within the page's
  /// fixed memory beside kMaxRuns runs.
  static constexpr std::size_t kMaxSeries = 5;

  /// A run starts, with the state at Start as its tick 0, and the molecule traced then.
  void Begin(const RunSettings& settings, const TickRecord& start, const TracedTick& traced = {});
  /// The next tick of the current run, if one runs, with the molecule traced at it.
  void Record(const TickRecord& tick, const TracedTick& traced = {});
  /// The current run, if one runs, goes back to its tick `tick`: the ticks after it are no
  /// longer recorded, as if never made.
  void GoBack(int tick);
  /// The current run ends; nothing is recorded until the next Begin.
  void End();
  /// Keeps a series' `runs`, of the `asked`, numbering each as the next run; a series without
  /// runs is not kept. Beyond kMaxSeries series the oldest is dropped.
  void AddSeries(std::vector<RunRecord> runs, int asked);

  /// Whether a run is being recorded.
  bool running() const { return running_; }
  /// A count that changes whenever the runs kept do, for a view to tell whether it is behind.
  std::uint64_t revision() const { return revision_; }
  /// The runs kept, the oldest first; the last is the current one while running().
  const std::deque<RunRecord>& runs() const { return runs_; }
  /// The series kept, the oldest first.
  const std::deque<SeriesRecord>& series() const { return series_; }
  /// Every run kept, as a file holds them: the runs, then each series' runs.
  std::vector<const RunRecord*> all_runs() const;

 private:
  std::deque<RunRecord> runs_;
  std::deque<SeriesRecord> series_;
  int next_number_ = 1;
  int next_series_ = 1;
  bool running_ = false;
  std::uint64_t revision_ = 0;
};

}  // namespace measuring
